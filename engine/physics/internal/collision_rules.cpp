#include "engine/physics/internal/collision_rules.h"

namespace engine {
namespace {

constexpr btScalar kNegligible = 0.01;

/// Where two floor boxes meet, the edge of the second would throw a fast body into the air, so an edge that
/// is run into acts as the nearest face. Other contacts stay round, and bodies slide off corners.
btVector3 WithoutKick(const btVector3& outOfBox, const btCollisionObject& box,
                      const btCollisionObject& body) {
  if (!box.isStaticObject() || box.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE)
    return outOfBox;
  const btVector3 level = btRigidBody::upcast(&body)->getLinearVelocity() * btVector3(1, 0, 1);
  if (outOfBox.y() < kNegligible || level.dot(outOfBox) > -kNegligible) return outOfBox;

  const btMatrix3x3& axes = box.getWorldTransform().getBasis();
  const btVector3 local = outOfBox * axes;
  const int axis = local.closestAxis();
  return axes.getColumn(axis) * (local[axis] < 0 ? -1 : 1);
}

bool FlattenEdgeContact(btManifoldPoint& contact, const btCollisionObjectWrapper* first, int, int,
                        const btCollisionObjectWrapper* second, int, int) {
  const btCollisionObject& a = *first->getCollisionObject();
  const btCollisionObject& b = *second->getCollisionObject();
  const btVector3 found = contact.m_normalWorldOnB;
  const btVector3 outOfB = b.isStaticObject() ? WithoutKick(found, b, a) : -WithoutKick(-found, a, b);
  if (outOfB == found) return false;

  // Bullet drops a contact whose two points do not lie along its normal.
  contact.m_normalWorldOnB = outOfB;
  contact.m_distance1 = (contact.m_positionWorldOnA - contact.m_positionWorldOnB).dot(outOfB);
  contact.m_positionWorldOnB = contact.m_positionWorldOnA - outOfB * contact.m_distance1;
  contact.m_localPointB = b.getWorldTransform().invXform(contact.m_positionWorldOnB);
  return true;
}

}  // namespace

CollisionRules::CollisionRules(btCollisionConfiguration& configuration)
    : btCollisionDispatcher(&configuration) {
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
