#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/text/fonts.h"

namespace engine::ui {

struct AtlasGlyph {
  /// Null for a glyph with no ink.
  const Texture* page = nullptr;
  Rect uv;
  /// In pixels from the pen.
  Rect box;
};

class GlyphPage;

/// The glyphs that have been painted, packed in rows on a few textures. The engine owns it.
class GlyphAtlas {
 public:
  /// How many positions between two pixels it tells apart.
  static constexpr int kShifts = 4;

  /// Valid until `Trim`.
  const AtlasGlyph& Find(const GlyphRequest& request);
  /// Between frames: starts afresh once it has grown large, as it does while the window is being resized.
  void Trim();

  GlyphAtlas();
  ~GlyphAtlas();

 private:
  AtlasGlyph Store(const GlyphPicture& picture);
  IVec2 Reserve(IVec2 size);

  std::unordered_map<std::uint64_t, AtlasGlyph> _glyphs;
  std::vector<std::unique_ptr<GlyphPage>> _pages;
  IVec2 _cursor{};
  int _rowHeight = 0;
};

}  // namespace engine::ui
