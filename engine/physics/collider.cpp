/*
 * Ties a collider to its `Solid` in the physics world. The solid exists only while the component
 * is enabled; changes in that time merely mark it stale, for the world to catch up with later.
 */
#include "engine/physics/collider.h"

#include "engine/core/engine.h"
#include "engine/physics/internal/physics_world.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

Collider& Collider::SetCentre(Vec3 centre) {
  _centre = centre;
  Changed();
  return *this;
}

Collider& Collider::SetTrigger(bool trigger) {
  _trigger = trigger;
  Changed();
  return *this;
}

void Collider::Changed() {
  // While disabled there is no solid to mark. `OnEnabled` marks the new one, so values set in the
  // meantime still count.
  if (_solid) PerEngine<PhysicsWorld>().MarkStale(*_solid);
}

void Collider::OnEnabled() {
  _solid = std::make_unique<Solid>(*this);
  Changed();
}

void Collider::OnDisabled() {
  // The world keeps plain pointers to the solid, so it must drop them before the solid is freed.
  PerEngine<PhysicsWorld>().Forget(*_solid);
  _solid.reset();
}

ColliderShape BoxCollider::ShapeAt(Vec3 scale) const {
  return {ColliderShape::Kind::Box, _size * scale / 2.f};
}

ColliderShape SphereCollider::ShapeAt(Vec3 scale) const {
  // A sphere cannot stretch, so the largest scale wins: radius 0.5 under (1, 3, 2) gives 1.5.
  return {ColliderShape::Kind::Sphere, Vec3(_radius * std::max({scale.x, scale.y, scale.z}))};
}

void CapsuleCollider::Resize(float radius, float height) {
  _radius = radius;
  _height = height;
  Changed();
}

ColliderShape CapsuleCollider::ShapeAt(Vec3 scale) const {
  const float radius = _radius * std::max(scale.x, scale.z);
  // Never shorter than its caps: radius 1 and height 1, unscaled, give a half height of 1, which
  // is a ball.
  return {ColliderShape::Kind::Capsule, {radius, std::max(_height * scale.y / 2, radius), radius}};
}

}  // namespace engine
