#pragma once

namespace Velkor::Tools::Extensions {

/// A second family of curves from 0 to 1, which can be given a duration.
class Interpolation {
 public:
  /// The numbers are stored.
  enum class Type {
    Lin,
    Sin,
    Cos,
    Exp,
    Smooth,
    Smoother,
    Boing,
    Circle,
    Swing,
    SwingIn,
    SwingOut,
    BounceOut,
    CircleOut,
    Exp10Out,
    Swing4Out,
    SinOut,
    Swing8Out,
    Swing6Out,
  };

  struct InterpolationParam {
    /// The seconds that make a progress of 1. Positive.
    float Duration = 0.1f;
    Interpolation::Type Type = Interpolation::Type::Exp;
  };

  /// A number that names no curve counts as `Lin`.
  static float Interpolate(Type interpolationType, float t);
  static float Interpolate(InterpolationParam param, float seconds);
  /// A curve that overshoots stops at `from` and `to`.
  static float Lerp(float seconds, float from, float to, InterpolationParam param);

  static float Lin(float t);
  static float Sin(float t);
  static float Cos(float t);
  static float Exp(float t);
  static float Smooth(float t);
  static float Smoother(float t);
  static float Boing(float t);
  static float Circle(float t);
  static float Swing(float t);
  static float SwingIn(float t);
  static float SwingOut(float t);
  static float BounceOut(float t);
  static float CircleOut(float t);
  static float Exp10Out(float t);
  static float Swing4Out(float t);
  static float SinOut(float t);
  static float Swing8Out(float t);
  static float Swing6Out(float t);
  /// Overshoots further as `rate` grows.
  static float SwingOut(float t, float rate);
};

}  // namespace Velkor::Tools::Extensions
