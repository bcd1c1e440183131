#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine::ui {

struct TextStyle {
  /// The font's em, in canvas units. Capitals are about two thirds as tall.
  float size = 24;
  /// Where the text lies in its rectangle, measured by its capitals: (0, 1) is the top left.
  Vec2 alignment{.5f, .5f};
  bool bold = true;
  /// Breaks lines between words at the rectangle's width.
  bool wraps = false;
  /// Gets smaller rather than leave its rectangle.
  bool shrinksToFit = true;
  /// In ems: extra room between letters, and from one baseline to the next.
  float tracking = 0;
  float lineHeight = 1.2f;

  Color shadowColor = kClear;
  Vec2 shadowOffset{0, -2};
  Color outlineColor = kClear;
  float outlineWidth = 2;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine::ui
