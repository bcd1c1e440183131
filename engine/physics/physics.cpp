/*
 * Passes each call on to the `PhysicsWorld` of the running engine, looked up anew every time, so
 * that gravity and layer rules live there and nothing is kept here.
 */
#include "engine/physics/physics.h"

#include "engine/core/engine.h"
#include "engine/physics/internal/physics_world.h"

namespace engine {

Vec3 Physics::gravity() { return PerEngine<PhysicsWorld>().gravity; }

void Physics::SetGravity(Vec3 gravity) { PerEngine<PhysicsWorld>().gravity = gravity; }

void Physics::SetLayersCollide(int a, int b, bool collide) {
  PerEngine<PhysicsWorld>().rules().SetLayersCollide(a, b, collide);
}

bool Physics::Raycast(const Ray& ray, float length, LayerMask layers, RayHit& hit) {
  return PerEngine<PhysicsWorld>().Raycast(ray, length, layers, hit);
}

}  // namespace engine
