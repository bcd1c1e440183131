#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/render/gl/device.h"
#include "engine/tasks/workers.h"

namespace engine {
namespace {

/// Filtering colours that are multiplied by their alpha leaves no fringes around clear areas.
Bitmap Premultiplied(Bitmap bitmap) {
  for (Pixel& pixel : bitmap.pixels()) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
      *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
  }
  return bitmap;
}

/// The next smaller mipmap. Made here, because a software renderer first compiles for a tenth of a second.
Bitmap Halved(const Bitmap& bitmap) {
  const auto at = [&](int x, int y) {
    const IVec2 place = glm::min(IVec2(x, y), bitmap.size() - 1);
    const Pixel pixel = bitmap.pixels()[static_cast<std::size_t>(place.y) * bitmap.size().x + place.x];
    return glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
  };
  Bitmap half(glm::max(bitmap.size() / 2, 1));
  auto pixel = half.pixels().begin();
  for (int y = 0; y < 2 * half.size().y; y += 2) {
    for (int x = 0; x < 2 * half.size().x; x += 2) {
      const glm::u8vec4 mean = (at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1) + 2) / 4;
      *pixel++ = {mean.r, mean.g, mean.b, mean.a};
    }
  }
  return half;
}

/// Whether a picture whose colours are multiplied by their alpha is white wherever it shows, and shows
/// somewhere.
bool IsWhite(const Bitmap& premultiplied) {
  bool shows = false;
  for (const Pixel& pixel : premultiplied.pixels()) {
    if (pixel.r != pixel.a || pixel.g != pixel.a || pixel.b != pixel.a) return false;
    shows |= pixel.a > 0;
  }
  return shows;
}

/// Sends one level of a texture.
void SendLevel(GLint level, const Bitmap& premultiplied, bool alphaAlone) {
  const IVec2 size = premultiplied.size();
  if (!alphaAlone) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied.pixels().data());
    return;
  }
  std::vector<std::uint8_t> alphas;
  alphas.reserve(premultiplied.pixels().size());
  for (const Pixel& pixel : premultiplied.pixels()) alphas.push_back(pixel.a);
  // Rows of single bytes need not end on a word.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, level, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, alphas.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

/// Those of some size that are painted from a recipe, which alone can be let go and sent again, and those of
/// them that were let go in a while of little drawing. Main thread only, as the textures are.
struct Painted {
  std::vector<const Texture*> all;
  std::vector<const Texture*> letGo;
};

Painted& ThePainted() {
  static Painted painted;
  return painted;
}

/// A 64 by 64 picture in four bytes a pixel.
constexpr int kSmall = 64 * 64;

}  // namespace

Texture::Texture(Bitmap bitmap) : _size(bitmap.size()), _bitmap(std::move(bitmap)), _hasPixels(true) {}

Texture::Texture(IVec2 size, std::function<Bitmap()> paint) : _size(size), _paint(std::move(paint)) {
  if (_paint && size.x * size.y > kSmall) ThePainted().all.push_back(this);
}

Texture::~Texture() {
  // What its recipe captured lives as long as it does.
  AbandonPainting();
  Painted& painted = ThePainted();
  if (std::erase(painted.all, this) > 0) std::erase(painted.letGo, this);
}

bool Texture::LetGoOfThoseNotDrawnSince(std::uint64_t frame) {
  Painted& painted = ThePainted();
  bool went = false;
  for (const Texture* texture : painted.all) {
    if (texture->_drawnIn >= frame || !texture->LetGo()) continue;
    painted.letGo.push_back(texture);
    went = true;
  }
  return went;
}

bool Texture::PrepareOneLetGo() {
  auto& letGo = ThePainted().letGo;
  while (!letGo.empty()) {
    const Texture* texture = letGo.back();
    letGo.pop_back();
    if (texture->Prepare()) return true;
  }
  return false;
}

const Bitmap& Texture::bitmap() const {
  if (_painting.valid()) {
    _bitmap = _painting.get();
  } else if (!_hasPixels && _paint) {
    _bitmap = _paint();
  }
  _hasPixels = true;
  return _bitmap;
}

void Texture::PaintAhead() const {
  if (_hasPixels || !_paint || _gpu || _painting.valid() || !Engine::Current().host().drawing()) return;
  _painting = Workers::Shared().Run([paint = _paint] { return paint(); });
}

void Texture::AbandonPainting() const {
  if (!_painting.valid()) return;
  _painting.wait();
  _painting = {};
}

void Texture::SetBitmap(Bitmap bitmap) {
  AbandonPainting();
  _size = bitmap.size();
  _bitmap = std::move(bitmap);
  _hasPixels = true;
  _paint = nullptr;
  _gpu = {};
}

void Texture::Write(IVec2 origin, const Bitmap& patch) {
  bitmap();
  _bitmap.Write(origin, patch);
  // What it shows is no longer what its recipe paints.
  _paint = nullptr;
  if (mipmaps || _alphaAlone) _gpu = {};
  if (!_gpu) return;
  glBindTexture(GL_TEXTURE_2D, _gpu.name());
  glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, patch.size().x, patch.size().y, GL_RGBA,
                  GL_UNSIGNED_BYTE, Premultiplied(patch).pixels().data());
}

void Texture::Replace(Bitmap picture) {
  if (picture.size() != _size) throw std::invalid_argument("The picture is not of the texture's size");
  AbandonPainting();
  _paint = nullptr;
  _bitmap = std::move(picture);
  if (mipmaps || _alphaAlone) _gpu = {};
  if (!_gpu) return;
  glBindTexture(GL_TEXTURE_2D, _gpu.name());
  // An opaque picture, as a video's are, is its own premultiplied form.
  const auto pixels = _bitmap.pixels();
  const bool opaque = std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 255; });
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  opaque ? pixels.data() : Premultiplied(_bitmap).pixels().data());
}

void Texture::Bind(int unit) const {
  _drawnIn = Time::frame();
  const bool uploaded = static_cast<bool>(_gpu);
  if (!uploaded) _gpu = gl::Object(gl::Object::Kind::Texture);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _gpu.name());
  if (!uploaded) Upload(Texture::bitmap());
  // The card has it now: a picture that can be painted again is, if it is ever read.
  if (!uploaded && _paint) {
    _bitmap = {};
    _hasPixels = false;
  }
}

bool Texture::Prepare() const {
  if (_gpu || !Engine::Current().host().drawing()) return false;
  gl::CurrentSurface();
  // Sent ahead, not drawn.
  const std::uint64_t drawnIn = _drawnIn;
  Bind(0);
  _drawnIn = drawnIn;
  return true;
}

bool Texture::LetGo() const {
  if (!_gpu || !_paint) return false;
  _gpu = {};
  return true;
}

void Texture::Upload(const Bitmap& bitmap) const {
  Bitmap picture = Premultiplied(bitmap);
  // A painted picture that is white wherever it shows, as icons and stencils are, goes to the card as its
  // alpha alone, as the glyphs do: the same pixels in a quarter of the bytes.
  _alphaAlone = _paint && IsWhite(picture);
  for (GLint level = 0;; ++level, picture = Halved(picture)) {
    SendLevel(level, picture, _alphaAlone);
    if (!mipmaps || picture.size() == IVec2(1)) break;
  }
  if (_alphaAlone) gl::ShowRedAsPremultipliedWhite();
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

}  // namespace engine
