#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: X right, Y up, Z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// An upright rectangle; (x, y) is its bottom left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Blends from `a` to `b`; `t` is clamped to 0..1.
template <class T>
T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * Clamp01(t);
}

/// The normalised blend along the shorter arc; `t` is clamped to 0..1.
Quat Lerp(const Quat& a, const Quat& b, float t);

/// Where `value` lies between `a` and `b`, from 0 to 1.
inline float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);

Quat AngleAxis(float degrees, Vec3 axis);

/// Rolls about Z, then pitches about X, then yaws about Y.
Quat FromEuler(Vec3 degrees);

/// The inverse of `FromEuler`, with each angle in 0..360.
Vec3 ToEuler(Quat rotation);

/// The rotation that turns Z to `forward` and keeps Y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
