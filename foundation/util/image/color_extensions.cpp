/*
 * Gives a text a repeatable colour by hashing it, taking the hash as a hue and converting that to
 * RGB. A band of hues is left out on the way.
 */
#include "foundation/util/image/color_extensions.h"

#include "engine/core/math.h"
#include "engine/core/utf8.h"

namespace foundation {
namespace {

// Shares of the colour circle: the band left out starts at 220 degrees and is 50 wide, so it ends
// at 270.
constexpr float kDeepBlueStart = 11 / 18.f;
constexpr float kDeepBlueWidth = 5 / 36.f;

engine::Color FromHsv(float hue, float saturation, float brightness) {
  const auto channel = [&](float sixths) {
    // Hue 0 gives distances 3, 1 and 1, which is red. `fmod` also wraps the hues that the shift in
    // `GetUniqueColor` pushes past 1.
    const float distance = std::abs(std::fmod(hue * 6 + sixths, 6.f) - 3);
    return brightness * engine::Lerp(1 - saturation, 1.f, distance - 1);
  };
  return {channel(0), channel(4), channel(2), 1};
}

}  // namespace

std::int32_t ColorExtensions::GetHashCode(std::string_view text) {
  // Unsigned, because the sum is meant to wrap and signed overflow would be undefined.
  std::uint32_t hash = 0;
  const auto add = [&hash](std::uint32_t unit) { hash = hash * 31 + unit; };
  while (!text.empty()) {
    const char32_t code = engine::TakeCharacter(text);
    if (code < 0x10000) {
      add(code);
    } else {
      // A character past 0xffff counts as its two surrogates: 0x1f600 adds 0xd83d, then 0xde00.
      add(0xd800 + ((code - 0x10000) >> 10));
      add(0xdc00 + (code & 0x3ff));
    }
  }
  return static_cast<std::int32_t>(hash);
}

engine::Color ColorExtensions::GetUniqueColor(std::string_view text, float saturation, float brightness) {
  // Read as unsigned, so that a negative hash does not make a negative hue.
  const float hue = static_cast<float>(static_cast<std::uint32_t>(GetHashCode(text))) * 0x1p-32f;
  return FromHsv(hue < kDeepBlueStart ? hue : hue + kDeepBlueWidth, saturation, brightness);
}

}  // namespace foundation
