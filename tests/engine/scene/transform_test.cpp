/*
 * Checks rotations, world poses under a parent, and the drawn pose of what moves in physics steps.
 */
#include "engine/scene/behaviour.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using Transforms = EngineTest;

MATCHER_P(IsAt, expected, "") { return glm::distance(Vec3(arg), expected) < 1e-3f; }

TEST(Rotations, EulerAnglesSurviveARoundTrip) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsAt(kRight));
  for (const Vec3& angles : {Vec3(0), Vec3(30, 200, 10), Vec3(300, 45, 270), Vec3(90, 40, 0)}) {
    // The same numbers must come back, not just the same rotation: 300 may not return as -60.
    EXPECT_THAT(ToEuler(FromEuler(angles)), IsAt(angles));
  }
  for (const Vec3& aim : {kUp, -kUp, -kForward, Normalized({1, 2, 3})}) {
    EXPECT_THAT(LookRotation(aim) * kForward, IsAt(aim));
  }
}

TEST_F(Transforms, WorldPosesCanBeSetUnderAMirroredParent) {
  SceneObject& parent = NewObject();
  parent.transform()
      .SetLocalPosition({1, 2, 3})
      .SetLocalRotation(FromEuler({0, 30, 0}))
      .SetLocalScale({-1, 1, 1});
  Transform& child = parent.AddChild("child").transform();
  // The position goes first because the aim starts from it: (5, 0, 0) to (8, 0, 4) is (3, 0, 4),
  // five long, so forward is (0.6, 0, 0.8).
  child.SetPosition({5, 0, 0}).LookAt({8, 0, 4});

  EXPECT_THAT(child.position(), IsAt(Vec3(5, 0, 0)));
  EXPECT_THAT(child.forward(), IsAt(Vec3(0.6f, 0, 0.8f)));
  EXPECT_THAT(child.ToWorld({0, 0, 5}), IsAt(Vec3(8, 0, 4)));
}

class Walker final : public Behaviour {
  void OnPhysicsStep() override {
    transform().SetPosition(transform().position() + kForward * Time::delta());
  }
};

TEST_F(Transforms, WhatMovesInStepsIsDrawnMovingEvenly) {
  SceneObject& walker = NewObject();
  walker.Add<Walker>().transform().SetInterpolated(true);
  const Transform& hat = walker.AddChild("hat", kUp).transform();
  RunFrames(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = hat.drawnMatrix()[3].z;
    RunFrames();
    // The walker covers one unit a second, so each frame must add one frame's time to z, and the
    // hat must share its parent's smoothing.
    EXPECT_NEAR(hat.drawnMatrix()[3].z - before, kFrameSeconds, 1e-4);
  }

  // A jump made outside a physics step is drawn at once, with no glide from the old place.
  walker.transform().SetPosition({0, 0, 50});
  EXPECT_THAT(hat.drawnMatrix()[3], IsAt(Vec3(0, 1, 50)));
}

}  // namespace
}  // namespace engine
