/*
 * Guards a body's velocities, which change only while it runs, and tells the collider beside it
 * when it starts or stops, so that its solid can follow.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace engine {

void RigidBody::SetVelocity(Vec3 velocity) {
  if (running()) _velocity = velocity;
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
  if (running()) _angularVelocity = angularVelocity;
}

void RigidBody::OnEnabled() {
  transform().SetInterpolated(true);
  TellCollider();
}

void RigidBody::OnDisabled() {
  // Writes the fields directly, so it does not depend on `running()` as the setters do.
  Stop();
  transform().SetInterpolated(false);
  TellCollider();
}

void RigidBody::TellCollider() {
  if (auto* collider = object().Get<Collider>()) collider->Changed();
}

}  // namespace engine
