#include "engine/physics/physics.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/behaviour.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Witness final : Behaviour {
  void OnTriggerEntered(SceneObject& other) override {
    met.push_back("entered " + other.name());
    if (destroysOther) other.DestroyNow();
  }
  void OnCollided(SceneObject& other) override { met.push_back("hit " + other.name()); }

  std::vector<std::string> met;
  bool destroysOther = false;
};

class PhysicsTest : public EngineTest {
 protected:
  Collider& Box(std::string name, Vec3 centre, Vec3 size) {
    return Scenes::ActiveRoot().AddChild(std::move(name), centre).Add<BoxCollider>(size);
  }

  RigidBody& Body(Vec3 position, Vec3 velocity = {}) {
    SceneObject& object = Scenes::ActiveRoot().AddChild("Body", position);
    object.Add<CapsuleCollider>(0.5f, 1.2f);
    object.Add<Witness>();
    auto& body = object.Add<RigidBody>();
    body.freezeRotation = true;
    body.SetVelocity(velocity);
    return body;
  }

  static std::vector<std::string>& Met(const Component& body) { return body.object().Require<Witness>().met; }

  static std::string NameHit(Ray ray, float length, LayerMask layers = kAllLayers) {
    RayHit hit;
    return Physics::Raycast(ray, length, layers, hit) ? hit.object->name() : "nothing";
  }
};

TEST_F(PhysicsTest, GravityDragAndImpulsesChangeTheVelocity) {
  Physics::SetGravity({0, -10, 0});
  RigidBody& falling = Body({0, 0, 0});
  RigidBody& dragged = Body({5, 0, 0});
  dragged.useGravity = false;
  dragged.drag = 2;
  dragged.mass = 4;
  dragged.AddImpulse({0, 0, 40});

  RunSeconds(1);

  EXPECT_NEAR(falling.velocity().y, -10, 1e-3);
  EXPECT_NEAR(falling.transform().position().y, -5.1, 1e-3);
  EXPECT_NEAR(dragged.velocity().z, 10 * std::pow(0.96, 50), 1e-3);
  EXPECT_EQ(dragged.transform().position().y, 0);
}

TEST_F(PhysicsTest, OnlyAFreeBodyTurns) {
  RigidBody& frozen = Body({0, 0, 0});
  RigidBody& free = Body({5, 0, 0});
  free.freezeRotation = false;
  for (RigidBody* body : {&frozen, &free}) body->SetAngularVelocity({0, kPi / 2, 0});

  RunSeconds(1);

  EXPECT_EQ(frozen.transform().rotation(), kNoRotation);
  EXPECT_NEAR(free.transform().forward().x, 1, 1e-3);
}

TEST_F(PhysicsTest, AFastBodyNeitherPassesAThinWallNorMissesAThinTrigger) {
  Physics::SetGravity({});
  Box("Gate", {0, 0, 10}, {100, 10, 0.02f}).SetTrigger(true);
  Box("Wall", {0, 0, 20}, {100, 10, 0.05f});
  std::vector<RigidBody*> bodies;
  for (float lane = 0; lane < 12; ++lane) bodies.push_back(&Body({2 * lane, 0, lane / 10}, {0, 0, 60}));

  RunSeconds(1);

  for (const RigidBody* body : bodies) {
    EXPECT_NEAR(body->transform().position().z, 19.475, 0.02);
    EXPECT_THAT(Met(*body), ElementsAre("entered Gate", "hit Wall"));
  }
}

TEST_F(PhysicsTest, ACapsuleCrossesFloorSeamsWithoutAKick) {
  Physics::SetGravity({0, -30, 0});
  for (float z = 0; z < 130; z += 3.1f) Box("Floor", {0, -5, z}, {10, 10, 3.1f});
  RigidBody& body = Body({0, 0.6f, 0}, {0, 0, 28});

  for (int frame = 0; frame < 240; ++frame) {
    RunFrames();
    ASSERT_LT(body.velocity().y, 0.5f) << "frame " << frame;
    ASSERT_NEAR(body.transform().position().y, 0.6f, 0.03f) << "frame " << frame;
  }
  EXPECT_NEAR(body.transform().position().z, 4 * 28, 0.1);
}

TEST_F(PhysicsTest, ABodyPushedAtACornerSlidesRoundIt) {
  Physics::SetGravity({});
  Box("Block", {-2, 0, 5}, Vec3(4));
  RigidBody& body = Body({0.05f, 0, 0});
  for (int frame = 0; frame < 60; ++frame) {
    body.SetVelocity({0, 0, 14});
    RunFrames();
  }
  EXPECT_GT(body.transform().position().z, 10);
}

TEST_F(PhysicsTest, ABodyPushedAtAnEdgeGoesOverItOrFalls) {
  Physics::SetGravity({0, -30, 0});
  Box("Roof", {50, -5, 25}, {110, 10, 50});
  std::vector<RigidBody*> bodies;
  for (float lane = 0; lane < 40; ++lane)
    bodies.push_back(&Body({2 * lane, 0.3f + lane / 100, -0.52f - lane / 200}));
  for (int frame = 0; frame < 30; ++frame) {
    for (RigidBody* body : bodies) body->SetVelocity({0, body->velocity().y, 14});
    RunFrames();
  }
  for (const RigidBody* body : bodies) {
    const Vec3 position = body->transform().position();
    EXPECT_TRUE(position.y < -2 || (position.z > 4 && position.y < 0.62f)) << position.y << " " << position.z;
  }
}

TEST_F(PhysicsTest, ATriggerReportsEachEntryOnceToBothSides) {
  Physics::SetGravity({});
  Collider& zone = Box("Zone", {0, 0, 0}, Vec3(4)).SetTrigger(true);
  zone.object().Add<Witness>();
  RigidBody& body = Body({0, 0, 0});

  for (float z : {1.f, 10.f, -10.f, 0.f}) {
    RunFrames(5);
    body.transform().SetPosition({0, 0, z});
  }
  RunFrames(5);

  EXPECT_THAT(Met(body), ElementsAre("entered Zone", "entered Zone"));
  EXPECT_THAT(Met(zone), ElementsAre("entered Body", "entered Body"));
}

TEST_F(PhysicsTest, AHookMayDestroyWhatItMet) {
  Box("Pit", {0, -3, 0}, Vec3(2)).SetTrigger(true).object().Add<Witness>().destroysOther = true;
  const Ref body = Body({0, 0, 0});
  RunSeconds(1);
  EXPECT_FALSE(body);
}

TEST_F(PhysicsTest, LayersThatDoNotCollidePassThroughEachOther) {
  Physics::SetLayersCollide(3, 4, false);
  Box("Zone", {0, -1, 0}, {20, 1, 20}).SetTrigger(true).object().SetLayer(3);
  Box("Floor", {0, -2, 0}, {20, 1, 20}).object().SetLayer(3);
  RigidBody& stopped = Body({0, 1, 0});
  RigidBody& ghost = Body({5, 1, 0}, {0, -40, 0});
  ghost.object().SetLayer(4);

  RunSeconds(1.5);

  EXPECT_NEAR(stopped.transform().position().y, -0.9, 0.02);
  EXPECT_LT(ghost.transform().position().y, -40);
  EXPECT_THAT(Met(ghost), IsEmpty());
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderOnTheirLayers) {
  Box("Around", {0, 0, 0}, Vec3(2));
  Box("Trigger", {0, 0, 5}, Vec3(2)).SetTrigger(true).object().SetLayer(1);
  Scenes::ActiveRoot().AddChild("Ball", {0, 0, 10}).SetLayer(2).Add<SphereCollider>(2);
  const Ray ray{{0, 0, 0}, {0, 0, 0.1f}};

  EXPECT_EQ(NameHit(ray, 20), "Trigger");
  EXPECT_EQ(NameHit(ray, 3.9f), "nothing");
  EXPECT_EQ(NameHit(ray, 20, MaskOf(0)), "nothing");

  RayHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, 20, MaskOf(2), hit));
  EXPECT_NEAR(hit.distance, 8, 0.01);
  EXPECT_NEAR(hit.point.z, 8, 0.01);
  EXPECT_NEAR(hit.normal.z, -1, 0.01);
}

TEST_F(PhysicsTest, CollidersFollowTheirParentsMirroredToo) {
  SceneObject& piece = NewObject();
  piece.AddChild("Wall", {4, 0, 0}).Add<BoxCollider>(Vec3(2)).SetCentre({1, 0, 0});
  EXPECT_EQ(NameHit({{}, kRight}, 4.1f), "Wall");

  piece.transform().SetLocalScale({-1, 1, 1});
  EXPECT_EQ(NameHit({{}, kRight}, 10), "nothing");
  RayHit hit;
  ASSERT_TRUE(Physics::Raycast({{}, -kRight}, 10, kAllLayers, hit));
  EXPECT_NEAR(hit.point.x, -4, 0.01);
  EXPECT_NEAR(hit.normal.x, 1, 0.01);

  piece.SetActive(false);
  EXPECT_EQ(NameHit({{}, -kRight}, 10), "nothing");
}

TEST_F(PhysicsTest, ABodyOnAnInactiveObjectDoesNothing) {
  RigidBody& body = Body({0, 0, 0}, {1, 0, 0});
  body.object().SetActive(false);
  body.AddImpulse({0, 0, 5});
  RunSeconds(0.5);
  body.object().SetActive(true);

  EXPECT_EQ(body.transform().position(), Vec3(0));
  EXPECT_EQ(body.velocity(), Vec3(0));
}

TEST_F(PhysicsTest, OneSeedGivesTheSameRunTwice) {
  const auto run = [this] {
    StartEngine();
    RandomGenerator random(7);
    const auto somewhere = [&] {
      return Vec3{random.Between(-4, 4), random.Between(0, 6), random.Between(-4, 4)};
    };
    Box("Floor", {0, -2, 0}, {60, 1, 60});
    for (int i = 0; i < 6; ++i) Box("Block", somewhere(), Vec3(1.5f));
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < 11; ++i) {
      const Vec3 position = somewhere();
      bodies.push_back(&Body(position, -position));
    }
    RunSeconds(3);
    std::vector<Vec3> positions;
    for (const RigidBody* body : bodies) positions.push_back(body->transform().position());
    return positions;
  };
  EXPECT_TRUE(run() == run());
}

}  // namespace
}  // namespace engine
