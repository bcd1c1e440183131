#pragma once

#include <array>

#include "engine/render/draw_list.h"

namespace engine {

class Camera;

/// The part of the world that a projection shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  /// May be true for a box just outside a corner, and is never false for one that shows.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> _planes;
};

/// The share of a perspective view's height, from the bottom, that floors cover from side to side.
float ShareUnderFloors(const DrawList& list, float nearClip);

/// A projection along the sunlight over what the camera sees up to `distance`, which gives more of its area
/// to what is near the camera.
Mat4 ShadowProjection(const Camera& camera, Vec3 sunlight, float distance);

}  // namespace engine
