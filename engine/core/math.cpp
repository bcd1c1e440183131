/*
 * Converts between Euler angles, quaternions and matrices. Directions pass through `Normalized`,
 * and `LookRotation` relies on its exact zero for a vector without direction to choose a fallback.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

float WrapDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  // A tiny negative angle counts as rounding and becomes 0 instead of nearly 360: -0.00001 gives
  // 0, while -90 gives 270.
  return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quat Lerp(const Quat& a, const Quat& b, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation, so a negative dot product flips `b` to
  // take the shorter arc.
  return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec3(0);
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The columns of `m` are the turned axes; this is the horizontal length of the turned Z, the
  // cosine of the pitch.
  const float level = std::hypot(m[2].x, m[2].z);
  const float pitch = WrapDegrees(std::atan2(-m[2].y, level));
  // Looking straight up or down, yaw and roll are the same turn: yaw takes all of it.
  if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is parallel to `forward` or zero, so another vector has to give the side axis: with
  // `forward` (0, 1, 0) it is (0, 0, -1), and `x` becomes (1, 0, 0).
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? -z.y * kForward + z.x * kUp : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace engine
