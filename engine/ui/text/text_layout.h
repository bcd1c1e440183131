#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/text/fonts.h"
#include "engine/ui/text/text_style.h"

namespace engine::ui {

struct PlacedGlyph {
  Glyph glyph;
  /// Of its pen, from the block's bottom left corner.
  Vec2 position{};
  float size = 0;
  float alpha = 1;
  std::optional<Color> color;
};

/// A text set in lines. Its block reaches from the first line's capitals down to the last baseline, which is
/// what the eye centres.
struct TextLayout {
  /// At the style's size. `room` matters only to a style that wraps.
  static TextLayout Natural(std::string_view text, const TextStyle& style, bool readsMarks, Vec2 room);
  /// Smaller, if the style allows it and `room` needs it.
  static TextLayout Fitted(std::string_view text, const TextStyle& style, bool readsMarks, Vec2 room);

  std::vector<PlacedGlyph> glyphs;
  Vec2 size{};
  /// What it was set for.
  Vec2 room{};
};

}  // namespace engine::ui
