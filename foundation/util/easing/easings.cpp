/*
 * Bends linear progress, from 0 to 1, into eased progress. `Interpolate` picks a curve from a
 * table by the number of its enumerator, and the curves can also be called directly. Many ease-out
 * curves are their ease-in turned half way round, and the in-out ones, apart from sine, are put
 * together by `Joined`. Progress is not clamped, and the elastic and back curves leave the range
 * from 0 to 1 on their way.
 */
#include "foundation/util/easing/easings.h"

#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace Velkor::Services::GameTools {
namespace {

using engine::kPi;

constexpr float kHalfPi = kPi / 2;
// Thirteen quarter turns. That is three full turns and one quarter, so the sine ends on 1.
constexpr float kElasticRate = 13 * kHalfPi;

/// Runs `easeIn` over the first half and `easeOut` over the second.
float Joined(float p, float (*easeIn)(float), float (*easeOut)(float)) {
  // Each half runs its curve over the full range at half height. With the quadratic curves, 0.25
  // gives 0.5 * 0.25 = 0.125, and 0.75 gives 0.5 * 0.75 + 0.5 = 0.875.
  return p < 0.5f ? 0.5f * easeIn(2 * p) : 0.5f * easeOut(2 * p - 1) + 0.5f;
}

}  // namespace

float Easings::Interpolate(float p, EasingFunctions easingFunction) {
  // The position in this table is the enumerator's number, so the order here and in
  // `EasingFunctions` must change together.
  static constexpr std::array kCurves{Linear,
                                      QuadraticEaseIn,
                                      QuadraticEaseOut,
                                      QuadraticEaseInOut,
                                      CubicEaseIn,
                                      CubicEaseOut,
                                      CubicEaseInOut,
                                      QuarticEaseIn,
                                      QuarticEaseOut,
                                      QuarticEaseInOut,
                                      QuinticEaseIn,
                                      QuinticEaseOut,
                                      QuinticEaseInOut,
                                      SineEaseIn,
                                      SineEaseOut,
                                      SineEaseInOut,
                                      CircularEaseIn,
                                      CircularEaseOut,
                                      CircularEaseInOut,
                                      ExponentialEaseIn,
                                      ExponentialEaseOut,
                                      ExponentialEaseInOut,
                                      ElasticEaseIn,
                                      ElasticEaseOut,
                                      ElasticEaseInOut,
                                      BackEaseIn,
                                      BackEaseOut,
                                      BackEaseInOut,
                                      BounceEaseIn,
                                      BounceEaseOut,
                                      BounceEaseInOut};
  // A negative number becomes a huge one here, so the single comparison below catches both ends
  // and falls back to linear progress.
  const auto index = static_cast<std::size_t>(easingFunction);
  return index < kCurves.size() ? kCurves[index](p) : p;
}

float Easings::Linear(float p) { return p; }

float Easings::QuadraticEaseIn(float p) { return p * p; }
// Equal to 1 - (1 - p)², the ease-in turned half way round.
float Easings::QuadraticEaseOut(float p) { return -(p * (p - 2)); }
float Easings::QuadraticEaseInOut(float p) { return Joined(p, QuadraticEaseIn, QuadraticEaseOut); }

float Easings::CubicEaseIn(float p) { return p * p * p; }
// Runs the ease-in backwards and upside down: 0.5 gives 1 - 0.125 = 0.875.
float Easings::CubicEaseOut(float p) { return 1 - CubicEaseIn(1 - p); }
float Easings::CubicEaseInOut(float p) { return Joined(p, CubicEaseIn, CubicEaseOut); }

float Easings::QuarticEaseIn(float p) { return p * p * p * p; }
float Easings::QuarticEaseOut(float p) { return 1 - QuarticEaseIn(1 - p); }
float Easings::QuarticEaseInOut(float p) { return Joined(p, QuarticEaseIn, QuarticEaseOut); }

float Easings::QuinticEaseIn(float p) { return p * p * p * p * p; }
float Easings::QuinticEaseOut(float p) { return 1 - QuinticEaseIn(1 - p); }
float Easings::QuinticEaseInOut(float p) { return Joined(p, QuinticEaseIn, QuinticEaseOut); }

// The sine's rise from -1 to 0, lifted by 1.
float Easings::SineEaseIn(float p) { return std::sin((p - 1) * kHalfPi) + 1; }
float Easings::SineEaseOut(float p) { return std::sin(p * kHalfPi); }
// Needs no `Joined`: the two sine halves put together are this one stretch of cosine.
float Easings::SineEaseInOut(float p) { return 0.5f * (1 - std::cos(p * kPi)); }

// A quarter of a circle. Progress above 1 would take the root of a negative number and give NaN.
float Easings::CircularEaseIn(float p) { return 1 - std::sqrt(1 - p * p); }
float Easings::CircularEaseOut(float p) { return std::sqrt((2 - p) * p); }
float Easings::CircularEaseInOut(float p) { return Joined(p, CircularEaseIn, CircularEaseOut); }

// The power is still about 0.001 at 0, so the start is set by hand to be exact. The ease-out does
// the same for its end.
float Easings::ExponentialEaseIn(float p) { return p == 0 ? 0 : std::exp2(10 * (p - 1)); }
float Easings::ExponentialEaseOut(float p) { return p == 1 ? 1 : 1 - std::exp2(-10 * p); }
float Easings::ExponentialEaseInOut(float p) { return Joined(p, ExponentialEaseIn, ExponentialEaseOut); }

// A growing swing that crosses zero several times. It needs no special ends: the sine is 0 at the
// start, and both factors are 1 at the end.
float Easings::ElasticEaseIn(float p) { return std::sin(kElasticRate * p) * std::exp2(10 * (p - 1)); }
// At 0 the sine is -1 and the sum 0; by 1 the swing has died down around 1.
float Easings::ElasticEaseOut(float p) { return std::sin(-kElasticRate * (p + 1)) * std::exp2(-10 * p) + 1; }
float Easings::ElasticEaseInOut(float p) { return Joined(p, ElasticEaseIn, ElasticEaseOut); }

// Pulls back below zero before it moves ahead: 0.5 gives 0.125 - 0.5 = -0.375.
float Easings::BackEaseIn(float p) { return p * p * p - p * std::sin(p * kPi); }
float Easings::BackEaseOut(float p) { return 1 - BackEaseIn(1 - p); }
float Easings::BackEaseInOut(float p) { return Joined(p, BackEaseIn, BackEaseOut); }

// Here the ease-out is the curve with the formula, and the ease-in is derived from it.
float Easings::BounceEaseIn(float p) { return 1 - BounceEaseOut(1 - p); }
float Easings::BounceEaseOut(float p) {
  // Four parabolas that meet at a height of 1, so changing one coefficient opens a jump. The first
  // gets there at 4/11: 121 * (16/121) / 16 = 1. The second dips to 0.7 at 6/11 and is back at 1
  // at 8/11; the later dips are shallower.
  if (p < 4 / 11.f) return 121 * p * p / 16;
  if (p < 8 / 11.f) return 363 / 40.f * p * p - 99 / 10.f * p + 17 / 5.f;
  if (p < 9 / 10.f) return 4356 / 361.f * p * p - 35442 / 1805.f * p + 16061 / 1805.f;
  return 54 / 5.f * p * p - 513 / 25.f * p + 268 / 25.f;
}
float Easings::BounceEaseInOut(float p) { return Joined(p, BounceEaseIn, BounceEaseOut); }

}  // namespace Velkor::Services::GameTools
