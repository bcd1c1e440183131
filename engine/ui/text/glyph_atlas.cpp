#include "engine/ui/text/glyph_atlas.h"

#include "engine/core/engine.h"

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

}  // namespace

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
    _pages.push_back(std::make_unique<Texture>(Bitmap(IVec2(kPageSize))));
    _cursor = {};
    _rowHeight = 0;
  }
  const IVec2 origin = _cursor;
  _cursor.x += size.x;
  _rowHeight = std::max(_rowHeight, size.y);
  return origin;
}

}  // namespace engine::ui
