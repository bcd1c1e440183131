#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/engine.h"
#include "engine/render/gl/device.h"

namespace engine::ui {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kMostPages = 6;
/// Clear pixels around each glyph, so that filtering neither cuts its edge nor reaches its neighbour.
constexpr int kMargin = 1;

std::uint64_t KeyOf(const GlyphRequest& request) {
  const auto steps = [](float value, int perUnit) {
    return std::lround(value * static_cast<float>(perUnit));
  };
  std::uint64_t key = request.glyph.index;
  key = key << 2 | static_cast<std::uint64_t>(request.glyph.typeface);
  key = key << 16 | steps(request.em, 8);
  key = key << 12 | steps(request.outline, 4);
  return key << 4 | steps(request.shift, GlyphAtlas::kShifts);
}

/// Sends coverage, a byte a pixel, to part of the bound page. Rows of single bytes need not end on a word.
void SendCoverage(IVec2 origin, IVec2 size, const std::uint8_t* coverage) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, coverage);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace

/// Glyphs are white, and only their coverage is kept: a byte a pixel on the graphics card, where it is read
/// as white multiplied by its alpha. Here a glyph is kept only until it is sent.
///
/// New glyphs go to the card together, when the page is next drawn with. Written one at a time, each made a
/// software renderer finish all that it had been given to draw first, since that could have read the page:
/// some forty times in the frame that first shows a screen.
class GlyphPage : public Texture {
 public:
  GlyphPage() : Texture(IVec2(kPageSize), nullptr) {}

  void Write(IVec2 origin, const Bitmap& glyph) {
    Unsent& unsent = _unsent.emplace_back(Unsent{origin, glyph.size(), {}});
    unsent.coverage.reserve(glyph.pixels().size());
    for (const Pixel& pixel : glyph.pixels()) unsent.coverage.push_back(pixel.a);
  }

  /// Read back from the card, with what is yet to be sent written over it.
  const Bitmap& bitmap() const override {
    _bitmap = Bitmap(IVec2(kPageSize), kWhite.WithAlpha(0));
    if (_gpu) {
      const gl::Object framebuffer(gl::Object::Kind::Framebuffer);
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _gpu.name(), 0);
      _bitmap = gl::ReadPixels(IVec2(kPageSize));
      // The one channel comes back as red, opaque.
      for (Pixel& pixel : _bitmap.pixels()) pixel = {255, 255, 255, pixel.r};
    }
    for (const Unsent& glyph : _unsent) {
      for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) {
          const std::uint8_t coverage = glyph.coverage[static_cast<std::size_t>(y * glyph.size.x + x)];
          _bitmap.pixels()[static_cast<std::size_t>((glyph.origin.y + y) * kPageSize + glyph.origin.x + x)] =
              {255, 255, 255, coverage};
        }
      }
    }
    return _bitmap;
  }

  void Bind(int unit) const override {
    const bool uploaded = static_cast<bool>(_gpu);
    if (!uploaded) _gpu = gl::Object(gl::Object::Kind::Texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _gpu.name());
    if (!uploaded) {
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, kPageSize, kPageSize);
      // Clear, as the margins between the glyphs must be.
      const std::vector<std::uint8_t> clear(std::size_t{kPageSize} * kPageSize);
      SendCoverage({}, IVec2(kPageSize), clear.data());
      gl::ShowRedAsPremultipliedWhite();
      for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
      for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const Unsent& glyph : _unsent) SendCoverage(glyph.origin, glyph.size, glyph.coverage.data());
    _unsent = {};
  }

 private:
  struct Unsent {
    IVec2 origin;
    IVec2 size;
    std::vector<std::uint8_t> coverage;
  };

  mutable std::vector<Unsent> _unsent;
};

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

const AtlasGlyph& GlyphAtlas::Find(const GlyphRequest& request) {
  const auto [entry, added] = _glyphs.try_emplace(KeyOf(request));
  if (added) entry->second = Store(PerEngine<Fonts>().Rasterise(request));
  return entry->second;
}

void GlyphAtlas::Trim() {
  if (_pages.size() <= kMostPages) return;
  _glyphs.clear();
  _pages.clear();
}

AtlasGlyph GlyphAtlas::Store(const GlyphPicture& picture) {
  const IVec2 size = picture.bitmap.size() + 2 * kMargin;
  if (picture.bitmap.pixels().empty() || size.x > kPageSize || size.y > kPageSize) return {};
  const IVec2 origin = Reserve(size);
  _pages.back()->Write(origin + kMargin, picture.bitmap);

  const auto rect = [](Vec2 corner, Vec2 extent) { return Rect{corner.x, corner.y, extent.x, extent.y}; };
  const Vec2 page(kPageSize);
  return {_pages.back().get(), rect(Vec2(origin) / page, Vec2(size) / page),
          rect(picture.offset - kMargin, size)};
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
  if (_cursor.x + size.x > kPageSize) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
  if (_pages.empty() || _cursor.y + size.y > kPageSize) {
    _pages.push_back(std::make_unique<GlyphPage>());
    _cursor = {};
    _rowHeight = 0;
  }
  const IVec2 origin = _cursor;
  _cursor.x += size.x;
  _rowHeight = std::max(_rowHeight, size.y);
  return origin;
}

}  // namespace engine::ui
