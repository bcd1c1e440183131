#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// A running collider as Bullet knows it. The collider owns it. The scene holds the truth: poses and
/// velocities are copied in before a step, and out after it.
class Solid {
 public:
  explicit Solid(Collider& collider);

  static const Solid& Of(const btCollisionObject& object) {
    return *static_cast<const Solid*>(object.getUserPointer());
  }
  static const Solid& Of(const btBroadphaseProxy& proxy) {
    return Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
  }

  Collider& collider() const { return _collider; }
  int layer() const;
  bool moves() const { return _body != nullptr; }
  btRigidBody& bullet() { return _bullet; }
  const btRigidBody& bullet() const { return _bullet; }

  /// False when the shape, the trigger flag or the body has changed since `Rebuild`.
  bool SameBuild() const;
  /// Only while it is out of the world.
  void Rebuild();
  void ReadPose();

  /// Hands a body's velocities to Bullet, after gravity and drag have had their share of the step.
  void BeginStep(Vec3 gravity, float seconds);
  void EndStep();

  /// Whether this body met `other` anywhere on its way through the last step, and whether it does now.
  bool Swept(const Solid& other) const;
  bool Overlaps(const Solid& other) const { return GapAt(_bullet.getWorldTransform(), other) <= 0; }
  void SweptBounds(btVector3& min, btVector3& max) const;

  /// Waits in the world's list of solids to bring up to date.
  bool stale = false;

 private:
  ColliderShape WantedShape() const;
  RigidBody* WantedBody() const;
  btScalar GapAt(const btTransform& pose, const Solid& other) const;

  Collider& _collider;
  RigidBody* _body = nullptr;
  ColliderShape _builtShape;
  std::unique_ptr<btConvexShape> _shape;
  btRigidBody _bullet{0, nullptr, nullptr};
  btTransform _poseBeforeStep;
};

}  // namespace engine
