#include "engine/physics/internal/collision_rules.h"

namespace engine {
namespace {

/// Turns `normal`, which points out of `solid`, to the nearest of its faces if it is a fixed box.
void SnapToFace(const btCollisionObject& solid, btVector3& normal) {
  if (!solid.isStaticObject() || solid.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return;
  const btMatrix3x3& axes = solid.getWorldTransform().getBasis();
  const btVector3 local = normal * axes;
  const int axis = local.closestAxis();
  normal = axes.getColumn(axis) * (local[axis] < 0 ? -1 : 1);
}

// Where two floor boxes meet, the edge of the second would throw a fast body into the air.
bool FlattenEdgeContact(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                        const btCollisionObjectWrapper* b, int, int) {
  SnapToFace(*b->getCollisionObject(), contact.m_normalWorldOnB);
  btVector3 outOfA = -contact.m_normalWorldOnB;
  SnapToFace(*a->getCollisionObject(), outOfA);
  contact.m_normalWorldOnB = -outOfA;
  return true;
}

}  // namespace

CollisionRules::CollisionRules(btCollisionConfiguration& configuration) : btCollisionDispatcher(&configuration) {
  gContactAddedCallback = FlattenEdgeContact;
}

void CollisionRules::SetLayersCollide(int a, int b, bool collide) {
  for (auto [layer, other] : {std::pair{a, b}, {b, a}}) {
    LayerMask& ignored = _ignored.at(layer);
    ignored = collide ? ignored & ~MaskOf(other) : ignored | MaskOf(other);
  }
}

bool CollisionRules::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsResponse(a, b) && LayersCollide(Solid::Of(*a), Solid::Of(*b));
}

}  // namespace engine
