/*
 * Evaluates easing curves, some by their own formulas and some by handing over to `Easings`.
 * `Lerp` turns seconds into progress through the `Interpolate` that takes a duration, which goes
 * on to the one that looks the curve up by number. The swing curves share one cubic, `SwingOut`
 * with a rate.
 */
#include "foundation/util/easing/interpolation.h"

#include <array>
#include <cmath>

#include "engine/core/math.h"
#include "foundation/util/easing/easings.h"

namespace Velkor::Tools::Extensions {
namespace {

using engine::kPi;
using Services::GameTools::Easings;

struct Arc {
  float width, height;
};
// Widths are shares of progress, heights are drops below 1. As half of the first arc is skipped,
// the last one ends at 1.03 - 0.17 = 0.86, and the curve rests at 1 from there.
constexpr std::array<Arc, 4> kBounces{{{0.34f, 1}, {0.34f, 0.26f}, {0.2f, 0.11f}, {0.15f, 0.03f}}};

}  // namespace

float Interpolation::Interpolate(Type interpolationType, float t) {
  // The order has to match that of `Type`, since the number is the index.
  static constexpr auto kCurves = std::to_array<float (*)(float)>(
      {Lin, Sin, Cos, Exp, Smooth, Smoother, Boing, Circle, Swing, SwingIn, SwingOut, BounceOut, CircleOut,
       Exp10Out, Swing4Out, SinOut, Swing8Out, Swing6Out});
  // A negative number becomes a huge index, so one comparison catches both ends.
  const auto index = static_cast<std::size_t>(interpolationType);
  return index < kCurves.size() ? kCurves[index](t) : t;
}

float Interpolation::Interpolate(InterpolationParam param, float seconds) {
  return Interpolate(param.Type, seconds / param.Duration);
}

float Interpolation::Lerp(float seconds, float from, float to, InterpolationParam param) {
  return engine::Lerp(from, to, Interpolate(param, seconds));
}

float Interpolation::Lin(float t) { return t; }
float Interpolation::Sin(float t) { return Easings::SineEaseOut(t); }
float Interpolation::SinOut(float t) { return Sin(t); }
float Interpolation::Cos(float t) { return 1 - std::cos(t * kPi / 2); }
float Interpolation::Smooth(float t) { return Cos(t); }
float Interpolation::Exp(float t) { return t * t; }
float Interpolation::Smoother(float t) { return t * t * t * (t * (6 * t - 15) + 10); }

float Interpolation::Boing(float t) {
  // Past 1 the base `1 - c` would be negative, and `pow` with a fractional exponent would give
  // NaN.
  const float c = engine::Clamp01(t);
  const auto wobble = static_cast<float>(std::sin((2.5 * c * c * c + 0.2) * c * kPi));
  return (1 + 1.2f * (1 - c)) * (c + wobble * std::pow(1 - c, 2.2f));
}

float Interpolation::Circle(float t) { return Easings::CircularEaseInOut(t); }
float Interpolation::CircleOut(float t) { return Easings::CircularEaseOut(t); }

float Interpolation::Swing(float t) {
  constexpr float kRate = 3;
  // Each half is `SwingOut` at half size, the first run backwards. They meet at 0.5, as
  // `SwingOut(0, 3)` is 0.
  return t <= 0.5f ? 0.5f * (1 - SwingOut(1 - 2 * t, kRate)) : 0.5f * (SwingOut(2 * t - 1, kRate) + 1);
}
float Interpolation::SwingIn(float t) { return 1 - SwingOut(1 - t); }
float Interpolation::SwingOut(float t) { return SwingOut(t, 2); }
float Interpolation::Swing4Out(float t) { return SwingOut(t, 4); }
float Interpolation::Swing6Out(float t) { return SwingOut(t, 6); }
float Interpolation::Swing8Out(float t) { return SwingOut(t, 8); }
float Interpolation::SwingOut(float t, float rate) {
  const float u = t - 1;
  // `u` runs from -1 to 0, which gives 0 and 1 at the ends whatever the rate. At rate 2, halfway
  // gives 0.25 * (3 * -0.5 + 2) + 1 = 1.125.
  return u * u * ((rate + 1) * u + rate) + 1;
}

float Interpolation::BounceOut(float t) {
  // The curve begins at the bottom of the first arc.
  float along = t + kBounces.front().width / 2;
  for (const Arc& arc : kBounces) {
    if (along <= arc.width) {
      const float x = along / arc.width;
      // A parabola that touches 1 at both ends of the arc. At `t` = 0, `x` is 0.5 in the first
      // arc, which gives 1 - 4 * 1 * 0.25 = 0.
      return 1 - 4 * arc.height * x * (1 - x);
    }
    along -= arc.width;
  }
  return 1;
}

float Interpolation::Exp10Out(float t) {
  constexpr double kRest = 0x1p-10;
  // The power only falls to 2^-10 at `t` = 1, so that rest is taken off and the range stretched to
  // end at 1.
  return static_cast<float>(1 - (std::exp2(-10.0 * t) - kRest) / (1 - kRest));
}

}  // namespace Velkor::Tools::Extensions
