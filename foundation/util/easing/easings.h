/*
 * Declares a family of easing curves as static functions from progress to eased share, together
 * with an enumeration that has an entry for each. Code that knows its curve calls the function
 * directly, while code that keeps the choice as data passes an `EasingFunctions` value to
 * `Interpolate`. No state is kept, so the calls need no order. A result is a share of the way and
 * not a bounded number: a caller that turns it into a narrower type has to allow for values under
 * 0 or over 1.
 */
#pragma once

namespace Velkor::Services::GameTools {

/// Curves that shape a progress `p`. Each runs from 0 at 0 to 1 at 1, and some overshoot on the way.
class Easings {
 public:
  /// The numbers are stored.
  enum class EasingFunctions {
    // The numbers count up from 0 in this order, so a new curve belongs at the end; one put in
    // between would shift the stored numbers after it.
    Linear,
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
    BounceEaseInOut,
  };

  /// A number that names no curve counts as `Linear`.
  static float Interpolate(float p, EasingFunctions easingFunction);

  static float Linear(float p);
  static float QuadraticEaseIn(float p);
  static float QuadraticEaseOut(float p);
  static float QuadraticEaseInOut(float p);
  static float CubicEaseIn(float p);
  static float CubicEaseOut(float p);
  static float CubicEaseInOut(float p);
  static float QuarticEaseIn(float p);
  static float QuarticEaseOut(float p);
  static float QuarticEaseInOut(float p);
  static float QuinticEaseIn(float p);
  static float QuinticEaseOut(float p);
  static float QuinticEaseInOut(float p);
  static float SineEaseIn(float p);
  static float SineEaseOut(float p);
  static float SineEaseInOut(float p);
  static float CircularEaseIn(float p);
  static float CircularEaseOut(float p);
  static float CircularEaseInOut(float p);
  static float ExponentialEaseIn(float p);
  static float ExponentialEaseOut(float p);
  static float ExponentialEaseInOut(float p);
  static float ElasticEaseIn(float p);
  static float ElasticEaseOut(float p);
  static float ElasticEaseInOut(float p);
  static float BackEaseIn(float p);
  static float BackEaseOut(float p);
  static float BackEaseInOut(float p);
  static float BounceEaseIn(float p);
  static float BounceEaseOut(float p);
  static float BounceEaseInOut(float p);
};

}  // namespace Velkor::Services::GameTools
