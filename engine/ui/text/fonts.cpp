#include "engine/ui/text/fonts.h"

#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <fmt/format.h>
#include <ft2build.h>
#include <stb_truetype.h>
#include <unistd.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/storage/data_value.h"
#include "engine/storage/files.h"

namespace engine::ui {
namespace {

constexpr std::array kTypefaceNames{"bold", "regular", "fallback"};
/// The fallback has one weight, which is thickened by this many ems to stand beside the bold letters.
constexpr float kFallbackThickening = .03f;

FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

// A stream that reads its file a piece at a time, as FreeType asks. FreeType would map the whole file, and
// each page that a look-up touched would stay with the process for the rest of the run: 1 MB of the fallback,
// a typeface of several megabytes for the few characters that a run shows with it.
unsigned long ReadPiece(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  const int file = static_cast<int>(stream->descriptor.value);
  // With no count, FreeType only moves to the offset, and wants nought for success.
  if (count == 0) return offset <= stream->size ? 0 : 1;
  unsigned long done = 0;
  while (done < count) {
    const ssize_t read = pread(file, buffer + done, count - done, static_cast<off_t>(offset + done));
    if (read <= 0) break;
    done += static_cast<unsigned long>(read);
  }
  return done;
}

void CloseFile(FT_Stream stream) { close(static_cast<int>(stream->descriptor.value)); }

GlyphPicture ToPicture(const FT_BitmapGlyphRec& rendered) {
  const FT_Bitmap& coverage = rendered.bitmap;
  const IVec2 size(coverage.width, coverage.rows);
  GlyphPicture picture{Bitmap(size), {rendered.left, rendered.top - size.y}};
  auto pixel = picture.bitmap.pixels().begin();
  for (int row = size.y - 1; row >= 0; --row) {
    for (int x = 0; x < size.x; ++x) *pixel++ = {255, 255, 255, coverage.buffer[row * coverage.pitch + x]};
  }
  return picture;
}

}  // namespace

struct Fonts::Library {
  Library() {
    if (FT_Init_FreeType(&handle)) throw std::runtime_error("The font library cannot start");
  }
  ~Library() { FT_Done_FreeType(handle); }

  FT_Library handle = nullptr;
};

struct Fonts::Face {
  Face() = default;
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  // Before the stream that it reads goes.
  ~Face() {
    if (handle) FT_Done_Face(handle);
  }

  float ToEms(long units) const { return static_cast<float>(units) / handle->units_per_EM; }

  FT_Face handle = nullptr;
  FT_StreamRec stream{};
  /// FreeType does not read the positioning table, where these typefaces keep their kerning.
  std::string bytes;
  stbtt_fontinfo kerning{};
  float capitalHeight = 0;
};

Fonts::Fonts() : _library(std::make_unique<Library>()) {}
Fonts::~Fonts() = default;

Fonts::Face& Fonts::Open(Typeface typeface) {
  auto& opened = _faces[static_cast<std::size_t>(typeface)];
  if (opened) return *opened;

  const std::string path =
      DataValue::Load("fonts.json")[kTypefaceNames[static_cast<std::size_t>(typeface)]].AsText();
  auto face = std::make_unique<Face>();
  const auto unreadable = [&] {
    return std::runtime_error(fmt::format("The font {} is missing or cannot be read", path));
  };
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const off_t size = file < 0 ? -1 : lseek(file, 0, SEEK_END);
  if (size < 0) {
    if (file >= 0) close(file);
    throw unreadable();
  }
  face->stream.descriptor.value = file;
  face->stream.size = static_cast<unsigned long>(size);
  face->stream.read = ReadPiece;
  face->stream.close = CloseFile;
  FT_Open_Args from{};
  from.flags = FT_OPEN_STREAM;
  from.stream = &face->stream;
  // FreeType closes the file when the face goes, and also when it cannot be opened.
  if (FT_Open_Face(_library->handle, &from, 0, &face->handle)) throw unreadable();
  if (!FT_Load_Char(face->handle, 'H', FT_LOAD_NO_SCALE))
    face->capitalHeight = face->ToEms(face->handle->glyph->metrics.horiBearingY);
  if (typeface != Typeface::Fallback) {
    face->bytes = ReadFile(path).value_or("");
    const auto* data = reinterpret_cast<const unsigned char*>(face->bytes.data());
    if (!face->bytes.empty() && !stbtt_InitFont(&face->kerning, data, 0)) face->bytes.clear();
  }
  return *(opened = std::move(face));
}

void Fonts::OpenAll() {
  for (Typeface typeface : {Typeface::Bold, Typeface::Regular, Typeface::Fallback}) Open(typeface);
}

Glyph Fonts::Find(char32_t character, bool bold) {
  const Typeface main = bold ? Typeface::Bold : Typeface::Regular;
  if (const FT_UInt index = FT_Get_Char_Index(Open(main).handle, character)) return {main, index};
  return {Typeface::Fallback, FT_Get_Char_Index(Open(Typeface::Fallback).handle, character)};
}

float Fonts::Advance(Glyph glyph) {
  const Face& face = Open(glyph.typeface);
  FT_Fixed advance = 0;
  FT_Get_Advance(face.handle, glyph.index, FT_LOAD_NO_SCALE, &advance);
  return face.ToEms(advance);
}

float Fonts::Kerning(Glyph left, Glyph right) {
  const Face& face = Open(left.typeface);
  if (left.typeface != right.typeface || face.bytes.empty()) return 0;
  return face.ToEms(
      stbtt_GetGlyphKernAdvance(&face.kerning, static_cast<int>(left.index), static_cast<int>(right.index)));
}

float Fonts::capitalHeight() { return Open(Typeface::Bold).capitalHeight; }

GlyphPicture Fonts::Rasterise(const GlyphRequest& request) {
  FT_Face face = Open(request.glyph.typeface).handle;
  if (FT_Set_Char_Size(face, 0, ToFixed(request.em), 72, 72) ||
      FT_Load_Glyph(face, request.glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
    return {};
  if (request.glyph.typeface == Typeface::Fallback)
    FT_Outline_Embolden(&face->glyph->outline, ToFixed(request.em * kFallbackThickening));
  FT_Outline_Translate(&face->glyph->outline, ToFixed(request.shift), 0);

  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(face->glyph, &shape)) return {};
  if (FT_Stroker stroker = nullptr; request.outline > 0 && !FT_Stroker_New(_library->handle, &stroker)) {
    FT_Stroker_Set(stroker, ToFixed(request.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
  }
  const bool rendered = !FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true);
  const std::unique_ptr<FT_GlyphRec, void (*)(FT_Glyph)> owner(shape, FT_Done_Glyph);
  return rendered ? ToPicture(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphPicture{};
}

}  // namespace engine::ui
