#pragma once

#include <vector>

#include "engine/physics/internal/collision_rules.h"
#include "engine/physics/internal/contacts.h"
#include "engine/physics/physics.h"

namespace engine {

/// Bullet's world, and its place in the frame. Bullet walks all its objects several times a step, so only
/// bodies are among them: fixed solids are in its search tree alone, and cost nothing until something nears.
class PhysicsWorld {
 public:
  PhysicsWorld();

  Vec3 gravity{0, -9.81f, 0};
  CollisionRules& rules() { return _rules; }

  /// The solid is brought up to date before the next step or ray.
  void MarkStale(Solid& solid);
  void Forget(Solid& solid);

  bool Raycast(const Ray& ray, float length, LayerMask layers, RayHit& hit);

 private:
  class Dynamics final : public btDiscreteDynamicsWorld {
   public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

   private:
    // These would bypass the rules' contact normals. A fast body is still stopped at what it would hit.
    void createPredictiveContacts(btScalar /*seconds*/) override {}
  };

  void Refresh();
  void Insert(Solid& solid);
  void Remove(Solid& solid);

  void Integrate();
  void NoteCollisions();
  void NoteTriggers(const Solid& body);

  btDefaultCollisionConfiguration _configuration;
  CollisionRules _rules{_configuration};
  btDbvtBroadphase _tree;
  btSequentialImpulseConstraintSolver _solver;
  Dynamics _dynamics{&_rules, &_tree, &_solver, &_configuration};
  std::vector<Solid*> _bodies;
  std::vector<Solid*> _stale;
  Contacts _contacts;
};

}  // namespace engine
