#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

namespace engine {

class SceneObject;

struct Ray {
  Vec3 origin{0};
  /// Of any length.
  Vec3 direction = kForward;
};

struct RayHit {
  Ref<SceneObject> object;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// The running engine's world of colliders and bodies. Nothing in it rubs or bounces. Main thread only.
class Physics {
 public:
  /// 9.81 downwards to begin with.
  static Vec3 gravity();
  static void SetGravity(Vec3 gravity);

  /// Objects on two layers that do not collide pass through each other, and enter none of each other's
  /// triggers. To begin with, all collide.
  static void SetLayersCollide(int a, int b, bool collide);

  /// Finds the nearest collider or trigger on `layers` within `length`, leaving out any that the ray starts
  /// in. `hit` is written only when there is one.
  static bool Raycast(const Ray& ray, float length, LayerMask layers, RayHit& hit);
};

}  // namespace engine
