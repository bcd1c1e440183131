#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Has physics move its object, in the volume of the object's `Collider`; without one it stays where it is.
/// Writing the transform puts the body there, passing nothing on the way. While it is not running it is at
/// rest, and ignores velocities and impulses.
class RigidBody final : public Component {
 public:
  float mass = 1;
  /// The share of its velocity that the body loses in a second.
  float drag = 0;
  bool useGravity = true;
  bool freezeRotation = false;

  Vec3 velocity() const { return _velocity; }
  void SetVelocity(Vec3 velocity);
  /// Changes the velocity at once.
  void AddImpulse(Vec3 impulse) { SetVelocity(_velocity + impulse / mass); }

  /// In radians a second, about the world's axes.
  Vec3 angularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(Vec3 angularVelocity);

  /// Takes away both velocities.
  void Stop() { _velocity = _angularVelocity = Vec3(0); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void TellCollider();

  Vec3 _velocity{0};
  Vec3 _angularVelocity{0};
};

}  // namespace engine
