/*
 * Keeps Bullet in step with the colliders' solids and moves the bodies. Changes gather in `_stale`
 * and are applied together by `Refresh`, ahead of each step and each ray. Solids that move join
 * the dynamics world, while the others get only a place in the broadphase tree. After a step,
 * trigger and collision meetings are noted for `Contacts`, which announces them in a phase of its
 * own.
 */
#include "engine/physics/internal/physics_world.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Bullet's pools are made for thousands of contacts, and filling them in takes milliseconds.
constexpr int kPooledContacts = 256;
/// Solids nearer than this touch.
constexpr btScalar kTouchingGap = 0.01;
/// The share of an overlap that a step undoes.
constexpr btScalar kPushOutShare = 0.8;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

struct NearestOnLayers final : btCollisionWorld::ClosestRayResultCallback {
  NearestOnLayers(const btVector3& from, const btVector3& to, LayerMask mask)
      : ClosestRayResultCallback(from, to), layers(mask) {}

  // Replaces Bullet's own filter groups. A solid on another layer is passed over before its shape
  // is tested, so it does not hide what lies behind it.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return layers & MaskOf(Solid::Of(*proxy).layer());
  }

  LayerMask layers;
};

template <class Visit>
struct EachSolid final : btBroadphaseAabbCallback {
  explicit EachSolid(Visit action) : visit(action) {}

  bool process(const btBroadphaseProxy* proxy) override {
    visit(Solid::Of(*proxy));
    return true;
  }

  Visit visit;
};

bool Touches(const btPersistentManifold& pair) {
  for (int i = 0; i < pair.getNumContacts(); ++i) {
    // Bullet keeps contact points for a while as solids draw apart, so having a point is not
    // enough. The distance is negative when the two overlap.
    if (pair.getContactPoint(i).getDistance() < kTouchingGap) return true;
  }
  return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _configuration(SmallPools()) {
  // Bullet adds no gravity of its own: `Integrate` hands the world's `gravity` to each body
  // instead.
  _dynamics.setGravity({0, 0, 0});
  // Overlaps are undone by moving the body, never by giving it speed.
  btContactSolverInfo& solver = _dynamics.getSolverInfo();
  // Bullet undoes overlaps shallower than this threshold through the body's velocity; at 0, none
  // counts as shallow.
  solver.m_splitImpulsePenetrationThreshold = 0;
  solver.m_erp2 = kPushOutShare;

  Engine::Current().Every(Phase::Integrate, [this] { Integrate(); });
  Engine::Current().Every(Phase::Contacts, [this] { _contacts.Announce(); });
}

void PhysicsWorld::MarkStale(Solid& solid) {
  // The flag is set and its old value tested in one go, so a solid is listed once however often it
  // changes between refreshes.
  if (!std::exchange(solid.stale, true)) _stale.push_back(&solid);
}

void PhysicsWorld::Forget(Solid& solid) {
  // The list holds plain pointers, and the next `Refresh` would follow one to a freed solid.
  if (solid.stale) std::erase(_stale, &solid);
  Remove(solid);
}

void PhysicsWorld::Refresh() {
  for (Solid* solid : _stale) {
    solid->stale = false;
    // With the same build, a new pose and bounding box are enough. Otherwise the solid leaves
    // Bullet before it is rebuilt, and its pose is read before it returns, since `Insert` takes
    // its box from there.
    if (solid->SameBuild()) {
      solid->ReadPose();
      _dynamics.updateSingleAabb(&solid->bullet());
    } else {
      Remove(*solid);
      solid->Rebuild();
      solid->ReadPose();
      Insert(*solid);
    }
  }
  _stale.clear();
}

void PhysicsWorld::Insert(Solid& solid) {
  btRigidBody& object = solid.bullet();
  if (solid.moves()) {
    _dynamics.addRigidBody(&object);
    _bodies.push_back(&solid);
    return;
  }
  btVector3 min, max;
  object.getAabb(min, max);
  // Bypasses the dynamics world, so the solid is not in the list of objects that Bullet goes
  // through in each step. The two filters keep such solids from being paired with each other.
  object.setBroadphaseHandle(_tree.createProxy(min, max, object.getCollisionShape()->getShapeType(), &object,
                                               btBroadphaseProxy::StaticFilter,
                                               btBroadphaseProxy::DefaultFilter, &_rules));
}

void PhysicsWorld::Remove(Solid& solid) {
  btRigidBody& object = solid.bullet();
  if (solid.moves()) {
    _dynamics.removeRigidBody(&object);
    std::erase(_bodies, &solid);
  } else if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
    _tree.destroyProxy(proxy, &_rules);
    object.setBroadphaseHandle(nullptr);
  }
}

bool PhysicsWorld::Raycast(const Ray& ray, float length, LayerMask layers, RayHit& hit) {
  const Vec3 direction = Normalized(ray.direction);
  if (length <= 0 || direction == Vec3(0)) return false;
  // Colliders may have changed since the last step, and the ray must meet them as they are now.
  Refresh();

  const btVector3 from = ToBullet(ray.origin);
  const btVector3 to = from + ToBullet(direction) * length;
  NearestOnLayers nearest(from, to, layers);
  _dynamics.rayTest(from, to, nearest);
  if (!nearest.hasHit()) return false;

  // Filled in only on a hit; otherwise the caller's `hit` stays as it was. Bullet reports the
  // distance as a share of the ray: 0.25 of a length of 40 is 10.
  hit = {Solid::Of(*nearest.m_collisionObject).collider().object(), FromBullet(nearest.m_hitPointWorld),
         FromBullet(nearest.m_hitNormalWorld), static_cast<float>(nearest.m_closestHitFraction * length)};
  return true;
}

void PhysicsWorld::Integrate() {
  Refresh();
  if (_bodies.empty()) return;

  for (Solid* body : _bodies) body->BeginStep(gravity, Time::step());
  // With 0 substeps, Bullet advances by exactly the given time at once, rather than cutting it
  // into fixed steps of its own.
  _dynamics.stepSimulation(Time::step(), 0);
  for (Solid* body : _bodies) body->EndStep();

  // A loop of its own, so that no body is tested against another whose step has not ended.
  for (const Solid* body : _bodies) NoteTriggers(*body);
  NoteCollisions();
}

void PhysicsWorld::NoteTriggers(const Solid& body) {
  EachSolid visitor([&](const Solid& other) {
    const bool eitherIsTrigger = body.collider().trigger() || other.collider().trigger();
    // The tree finds the body itself too, along with solids that are no trigger; two of those are
    // left to `NoteCollisions`.
    if (&other == &body || !eitherIsTrigger || !_rules.LayersCollide(body, other)) return;
    const bool inside = body.Overlaps(other);
    // A fast body may cross a trigger within one step. It is then noted as not lasting, having
    // been swept through but not being inside.
    if (inside || body.Swept(other)) _contacts.Note(other.collider(), body.collider(), inside);
  });
  btVector3 min, max;
  // The box covers the whole path of the step, not just its end, or a trigger crossed on the way
  // would not be among the candidates.
  body.SweptBounds(min, max);
  _tree.aabbTest(min, max, visitor);
}

void PhysicsWorld::NoteCollisions() {
  for (int i = 0; i < _rules.getNumManifolds(); ++i) {
    const btPersistentManifold& pair = *_rules.getManifoldByIndexInternal(i);
    // Asked again here, because an object may have changed its layer since Bullet paired the two.
    if (Touches(pair) && _rules.needsResponse(pair.getBody0(), pair.getBody1()))
      _contacts.Note(Solid::Of(*pair.getBody0()).collider(), Solid::Of(*pair.getBody1()).collider());
  }
}

}  // namespace engine
