#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/color.h"

namespace foundation {

class ColorExtensions {
 public:
  static engine::Color WithAlpha(engine::Color c, float alpha) { return c.WithAlpha(alpha); }

  /// Of a UTF-8 text, over its UTF-16 code units. The same on every run.
  static std::int32_t GetHashCode(std::string_view text);
  /// A colour that stands for the text. It is never a deep blue, which is hard to read on a dark ground.
  static engine::Color GetUniqueColor(std::string_view text, float saturation = 0.6f, float brightness = 1);
};

}  // namespace foundation
