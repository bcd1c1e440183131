/*
 * Carries a collider, and the running rigid body beside it, into Bullet and back. `Rebuild` makes
 * the shape and flags and `ReadPose` places them; a step then runs between `BeginStep`, which
 * hands over mass and velocities, and `EndStep`, which writes the outcome to the scene. Both use
 * `_body` unchecked, so they are for solids that move. `Swept` and `SweptBounds` rely on the pose
 * that `BeginStep` saved.
 */
#include "engine/physics/internal/solid.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Above the box margin, so that even a flattened box keeps a core: 0.01 - 0.005 leaves 0.005.
constexpr float kSmallestHalfSize = 0.01f;
/// Bullet rounds a box's edges by this much.
constexpr btScalar kBoxMargin = 0.005;
/// Bullet stops a fast body by sweeping a sphere. It must fit inside the body, or the floor would stop it.
constexpr btScalar kSweptSphereShare = 0.85;
/// The shortest stride in the search for a trigger along a body's way.
constexpr btScalar kShortestStride = 0.05;

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape) {
  const Vec3 half = shape.halfSize;
  if (shape.kind == ColliderShape::Kind::Sphere) return std::make_unique<btSphereShape>(half.x);
  // Bullet's height leaves out the round ends: radius 0.5 and half height 1 give 2 * (1 - 0.5) =
  // 1.
  if (shape.kind == ColliderShape::Kind::Capsule)
    return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
  auto box = std::make_unique<btBoxShape>(ToBullet(half));
  box->setMargin(kBoxMargin);
  return box;
}

}  // namespace

Solid::Solid(Collider& collider) : _collider(collider) {
  _bullet.setUserPointer(this);
  _bullet.setFriction(0);
}

int Solid::layer() const { return _collider.object().layer(); }

ColliderShape Solid::WantedShape() const {
  ColliderShape shape = _collider.ShapeAt(glm::abs(_collider.transform().scale()));
  shape.halfSize = glm::max(shape.halfSize, kSmallestHalfSize);
  return shape;
}

RigidBody* Solid::WantedBody() const {
  auto* body = _collider.object().Get<RigidBody>();
  return body && body->running() ? body : nullptr;
}

bool Solid::SameBuild() const {
  // No shape means never built. Mass is not compared, since `BeginStep` hands it over anew. A
  // trigger has no contact response, so the two flags differ while nothing has changed.
  return _shape && _builtShape == WantedShape() && _body == WantedBody() &&
         _bullet.hasContactResponse() != _collider.trigger();
}

void Solid::Rebuild() {
  _builtShape = WantedShape();
  _body = WantedBody();
  _shape = MakeShape(_builtShape);
  _bullet.setCollisionShape(_shape.get());
  _bullet.setMassProps(_body ? _body->mass : 0, {0, 0, 0});
  _bullet.setCollisionFlags(
      (_body ? btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK : btCollisionObject::CF_STATIC_OBJECT) |
      (_collider.trigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  // A plain set would not take a former body out of `DISABLE_DEACTIVATION`.
  _bullet.forceActivationState(_body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  _bullet.setIslandTag(-1);
  _bullet.setLinearVelocity({0, 0, 0});
  _bullet.setAngularVelocity({0, 0, 0});

  const Vec3 half = _builtShape.halfSize;
  const btScalar sweptRadius = kSweptSphereShare * std::min({half.x, half.y, half.z});
  _bullet.setCcdSweptSphereRadius(sweptRadius);
  // Bullet sweeps only when a step covers more than this: half sizes of 0.5 give a radius of 0.425
  // and a threshold of 0.2125.
  _bullet.setCcdMotionThreshold(sweptRadius / 2);
}

void Solid::ReadPose() {
  const Transform& transform = _collider.transform();
  _bullet.setCenterOfMassTransform(
      btTransform(ToBullet(transform.rotation()), ToBullet(transform.ToWorld(_collider.centre()))));
}

void Solid::BeginStep(Vec3 gravity, float seconds) {
  _poseBeforeStep = _bullet.getWorldTransform();

  btVector3 inertia(0, 0, 0);
  // Bullet takes zero inertia to mean that nothing can turn the body.
  if (!_body->freezeRotation) _shape->calculateLocalInertia(_body->mass, inertia);
  _bullet.setMassProps(_body->mass, inertia);
  _bullet.updateInertiaTensor();

  const Vec3 velocity = _body->velocity() + (_body->useGravity ? gravity * seconds : Vec3(0));
  // Drag takes its share of the new gravity too. Drag 0.5 over 0.02 s gives a factor of 0.99; the
  // clamp lets a huge drag stop the body but not reverse it.
  _bullet.setLinearVelocity(ToBullet(velocity * Clamp01(1 - _body->drag * seconds)));
  _bullet.setAngularVelocity(ToBullet(_body->freezeRotation ? Vec3(0) : _body->angularVelocity()));
}

void Solid::EndStep() {
  _body->SetVelocity(FromBullet(_bullet.getLinearVelocity()));
  _body->SetAngularVelocity(FromBullet(_bullet.getAngularVelocity()));

  Transform& transform = _collider.transform();
  if (!_body->freezeRotation) transform.SetRotation(FromBullet(_bullet.getOrientation()));
  // The offset turns with the object, so it is worked out after the new rotation is in.
  const Vec3 toCentre = transform.ToWorld(_collider.centre()) - transform.position();
  transform.SetPosition(FromBullet(_bullet.getCenterOfMassPosition()) - toCentre);
}

btScalar Solid::GapAt(const btTransform& pose, const Solid& other) const {
  const btTransform& otherPose = other._bullet.getWorldTransform();
  btGjkEpaSolver2::sResults cores;
  // Measures the cores without their margins, and fails when they overlap, which counts as
  // touching. A sphere is all margin: two of radius 0.5 with centres 1.2 apart have a gap of 1.2 -
  // 0.5 - 0.5 = 0.2.
  if (!btGjkEpaSolver2::Distance(_shape.get(), pose, other._shape.get(), otherPose, {1, 0, 0}, cores))
    return 0;
  return cores.distance - _shape->getMargin() - other._shape->getMargin();
}

// Nothing can be met within the present gap, so that is how far each stride may go.
bool Solid::Swept(const Solid& other) const {
  const btVector3 from = _poseBeforeStep.getOrigin();
  const btVector3 to = _bullet.getCenterOfMassPosition();
  const btScalar length = from.distance(to);
  btTransform pose = _bullet.getWorldTransform();
  for (btScalar travelled = 0; travelled < length;) {
    pose.setOrigin(from.lerp(to, travelled / length));
    const btScalar gap = GapAt(pose, other);
    if (gap <= 0) return true;
    // Without a shortest stride, a body gliding close by would creep on in tiny steps.
    travelled += std::max(gap, kShortestStride);
  }
  // The final pose has not been tested, nor has a body that did not move; `Overlaps` answers for
  // those.
  return false;
}

void Solid::SweptBounds(btVector3& min, btVector3& max) const {
  btVector3 minBefore, maxBefore;
  _shape->getAabb(_poseBeforeStep, minBefore, maxBefore);
  _bullet.getAabb(min, max);
  min.setMin(minBefore);
  max.setMax(maxBefore);
}

}  // namespace engine
