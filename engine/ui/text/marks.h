#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine::ui {

/// How the marks around a character have it drawn.
struct Emphasis {
  float size = 0;
  bool bold = true;
  float alpha = 1;
  std::optional<Color> color;
};

struct MarkedCharacter {
  char32_t character;
  Emphasis emphasis;
};

/// The characters of a text, without its marks. What only looks like a mark stays as text.
std::vector<MarkedCharacter> ReadMarkedText(std::string_view text, const Emphasis& plain, bool readsMarks);

}  // namespace engine::ui
