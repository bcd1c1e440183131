/*
 * Maps the elapsed part of a stretch to the part of the way covered; some curves leave the range
 * from 0 to 1 in between.
 */
#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

/// Dips a tenth of the way below zero.
float BackOff(float t) {
  constexpr float kPull = 1.70158f;
  // Lowest at about t = 0.42, where it is -0.1.
  return t * t * ((kPull + 1) * t - kPull);
}

float Cube(float x) { return x * x * x; }

}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - Cube(1 - t);
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::Overshoot:
      return 1 - BackOff(1 - t);
    case Ease::Anticipate:
      return BackOff(t);
    case Ease::Spring:
      // At t = 2/7 the cosine is -1, so the value is 1 + (5/7)³, about 1.36; the cube then shrinks
      // the swings to nothing.
      return 1 - Cube(1 - t) * std::cos(3.5f * kPi * t);
    case Ease::Step:
      return std::floor(t);
    case Ease::Linear:
    case Ease::Spline:
      break;
  }
  return t;
}

}  // namespace engine
