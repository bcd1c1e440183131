/*
 * Checks the player's runner on small courses written as text, one rule of movement at a time. A
 * test lays its course, adjusts the runner's settings if it needs round numbers, and calls
 * StartFrom, which can be repeated on the same course for another case. From there it waits for a
 * state or a distance and reads speed, velocity, drag and animator flags. Boosts and state changes
 * are also given directly, where running into them would blur the numbers.
 */
#include "content/runner/wardrobe.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "game/race/skin_references.h"
#include "tests/game/race/lone_runner_test.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Time;
using engine::Vec3;
using testing::ElementsAre;
using enum PlayerState;
using enum BoostType;

constexpr std::string_view kFlat = R"({"roof": [-9, 9], "z": [0, 300]})";
// The roofs leave a gap from z = 20 to 84. The cable spans it from 18 to 80, at x = 1, so a runner
// far to the left misses it.
constexpr std::string_view kZipLine =
    R"({"roof": [-6, 6], "z": [0, 20]}, {"zip": [1, 3.7, 18], "to": [1, 4, 80]},
                                         {"roof": [-6, 6], "z": [84, 200]})";
// The gap runs from z = 20 to 44. The wall begins over the first roof, at 12, and ends at 37, so
// the last 7 units have to be leapt.
constexpr std::string_view kWall = R"({"roof": [-6, 6], "z": [0, 20]}, {"wall": -6, "z": [12, 37]},
                                      {"roof": [-6, 6], "z": [44, 100]})";

class RunnerTest : public LoneRunnerTest {
 protected:
  bool Flag(engine::AnimatorId flag) { return runner()._animator->GetBool(flag); }
  void Boost(int times) {
    // A boost without a zone is never taken for a repeat, so all of them count.
    for (int i = 0; i < times; ++i) runner().AddBoost(WALL_BOOST, nullptr);
  }
};

TEST_F(RunnerTest, BoostsMultiplyTheSpeedUpToItsCap) {
  Lay(kFlat);
  runner()._initSpeed = 4;
  runner()._maxSpeed = 8;
  runner()._coefBoost = 1.2f;
  StartFrom({0, 0, 5});
  // From 4, each boost multiplies by 1.2: 4.8, 5.76, 6.912. The fourth would give 8.29 and is held
  // at 8, where the fifth leaves it. The animation's pace steps up to 1 with the third.
  for (auto [speed, pace] : {std::pair{4.8f, .67f}, {5.76f, .67f}, {6.912f, 1.f}, {8.f, 1.f}, {8.f, 1.f}}) {
    Boost(1);
    EXPECT_FLOAT_EQ(runner().speed(), speed);
    EXPECT_FLOAT_EQ(runner()._animator->GetFloat(PlayerBehaviour::Move1), pace);
  }
}

TEST_F(RunnerTest, AZoneBoostsOnlyOnceInARow) {
  Lay(kFlat);
  int boosts = 0;
  runner().OnBoosted.Add([&](BoostType) { ++boosts; });
  SceneObject &first = NewObject(), &second = NewObject();
  // Only the zone used last is refused: the second entry is ignored, but the first zone counts
  // again once another has come between, which makes three.
  for (SceneObject* zone : {&first, &first, &second, &first}) runner().AddBoost(WALL_BOOST, zone);
  EXPECT_EQ(boosts, 3);
}

TEST_F(RunnerTest, JumpsGrowWithSpeedAndAreNeverDoubled) {
  Lay(kFlat);
  runner()._jumpForce = 4;
  runner()._jumpVector = {0, 2, 0};
  // With a force of 4 the upward speed is 8 without boosts, 8.56 after one and 13.88 after five.
  for (auto [boosts, lift] : {std::pair{0, 1.f}, {1, 1.14f}, {5, 1.33f * 26 / 14}}) {
    StartFrom({0, 0, 5});
    Boost(boosts);
    runner().SetState(JUMPING);
    // Asking again for the state that it is already in must not add a second push.
    runner().SetState(JUMPING);
    EXPECT_NEAR(velocity().y, 4 * (1 + lift), 1e-4) << boosts << " boosts";
  }
}

TEST_F(RunnerTest, ItTakesEachKindOfBoostThatLiesInItsWay) {
  // The runner keeps to x = 0, so it misses the boost at x = 4 and takes the one at z = 30. That
  // is why a single WALL_BOOST is expected among the four.
  Lay(R"({"roof": [-6, 6], "z": [0, 70]}, {"vault": [-2, 2], "z": 10}, {"boost": 4, "z": 20}, {"boost": 0, "z": 30},
         {"slide": [-2, 2], "z": 55}, {"pad": [-2, 2]}, {"roof": [-6, 6], "z": [78, 200], "y": 8})");
  std::vector<BoostType> taken;
  runner().OnBoosted.Add([&](BoostType type) { taken.push_back(type); });
  StartFrom({0, 0, 0});
  ASSERT_TRUE(RunPast(90));
  EXPECT_THAT(taken, ElementsAre(OBSTACLE_BOOST, WALL_BOOST, SLIDER_BOOST, JUMP_BOOST));
  // The far roof is at a height of 8, so more than 15 at z = 90 means that the pad's jump is still
  // carrying the runner.
  EXPECT_GT(position().y, 15);
  EXPECT_TRUE(Flag(PlayerBehaviour::On_Air));
}

TEST_F(RunnerTest, AClimbCostsTheBoostsAndEndsInAShortPause) {
  Lay(R"({"roof": [-6, 6], "z": [0, 30]}, {"roof": [-6, 6], "z": [30, 60], "y": 9})");
  StartFrom({0, 0, 10});
  Boost(3);
  ASSERT_TRUE(RunUntilState(CLIMBING));
  EXPECT_EQ(runner().speed(), runner()._initSpeed);

  // Gravity being off marks the pause at the top. The runner hangs at exactly the same point for
  // seven frames and runs again in the eighth.
  ASSERT_TRUE(RunUntil([&] { return !runner()._rigidbody->useGravity; }));
  const Vec3 top = position();
  RunFrames(7);
  EXPECT_EQ(position(), top);
  RunFrames(1);
  EXPECT_EQ(runner().state(), RUNNING);

  ASSERT_TRUE(RunPast(45));
  EXPECT_NEAR(position().y, 9.55, 0.02);
}

TEST_F(RunnerTest, AWallCarriesItOverAGapThatNoJumpCrosses) {
  Lay(kWall);
  // Starts beside the wall's side of the roof, as a runner in the middle would not reach it.
  StartFrom({-5.4f, 0, 5});
  ASSERT_TRUE(RunUntilState(WALL_RUNNING));
  EXPECT_TRUE(Flag(PlayerBehaviour::Wall_Run_L));
  EXPECT_EQ(runner()._rigidbody->drag, 2);

  ASSERT_TRUE(RunUntilState(RUNNING));
  EXPECT_GT(position().z, 44);
  EXPECT_GT(runner().speed(), runner()._initSpeed);
  EXPECT_FALSE(Flag(PlayerBehaviour::Wall_Run_L));
  EXPECT_EQ(runner()._rigidbody->drag, PlayerBehaviour::kAirDrag);
}

TEST_F(RunnerTest, AJumpBoostOffAWallLeavesTheWallsDragBehind) {
  Lay(kWall);
  StartFrom({-5.4f, 0, 5});
  ASSERT_TRUE(RunUntilState(WALL_RUNNING));
  // This jump leaves the wall by another way than running off its end, but must undo the same
  // things: the flag and the heavier drag. It also goes straight up, with no push to the side.
  runner().AddBoost(JUMP_BOOST, nullptr);
  EXPECT_EQ(runner().state(), JUMPING);
  EXPECT_FALSE(Flag(PlayerBehaviour::Wall_Run_L));
  EXPECT_EQ(runner()._rigidbody->drag, PlayerBehaviour::kAirDrag);
  EXPECT_EQ(velocity().x, 0);
}

TEST_F(RunnerTest, AZipLineIsRiddenAtSixtyAndEndsInABoostAndALeap) {
  Lay(kZipLine);
  const auto& cable = *engine::Scenes::FindObject("Cable")->Get<engine::CapsuleCollider>();
  // The cable rises only .3 over 62 units, so its length is almost exactly 62, and the capsule's
  // up axis has to point along the course.
  EXPECT_NEAR(cable.height(), 62, 0.01);
  EXPECT_NEAR(cable.transform().up().z, 1, 0.01);

  StartFrom({0, 0, 5});
  ASSERT_TRUE(RunPast(50));
  EXPECT_TRUE(Flag(PlayerBehaviour::Zipline));
  EXPECT_NEAR(glm::length(velocity()), 60, 0.2);

  ASSERT_TRUE(RunUntil([&] { return !runner().onZipLine(); }));
  RunFrames();
  // The ride ends about a unit before the cable does, at z = 80, and the leap then has to reach
  // the roof at 84.
  EXPECT_NEAR(position().z, 79, 2);
  EXPECT_GT(velocity().y, 14);
  EXPECT_GT(runner().speed(), runner()._initSpeed);
  ASSERT_TRUE(RunUntilState(RUNNING));
  EXPECT_EQ(respawns, 0);
}

TEST_F(RunnerTest, ARideDoesNotCarryOverIntoTheNextRace) {
  Lay(kZipLine);
  StartFrom({0, 0, 5});
  ASSERT_TRUE(RunPast(50));

  // The first ride is broken off halfway. From x = -5 the cable is out of reach, so the runner
  // must fall into the gap once; a ride left over would carry it past z = 60 without a respawn.
  StartFrom({-5, 0, 5});
  ASSERT_TRUE(RunUntil([&] { return respawns > 0 || position().z > 60; }));
  EXPECT_EQ(respawns, 1);
}

TEST_F(RunnerTest, TheNearestPointOfACableStaysBetweenItsEnds) {
  const Vec3 start{0, 0, 0}, end{0, 0, 10};
  EXPECT_EQ(PlayerBehaviour::ClosestPoint(start, end, {3, 1, 5}), Vec3(0, 0, 5));
  EXPECT_EQ(PlayerBehaviour::ClosestPoint(start, end, {0, 0, -4}), start);
  EXPECT_EQ(PlayerBehaviour::ClosestPoint(start, end, {0, 0, 14}), end);
  // A cable this short has no useful direction, so its start is returned even though its other end
  // is nearer.
  EXPECT_EQ(PlayerBehaviour::ClosestPoint(start, {0, 0, 0.03f}, end), start);
}

TEST_F(RunnerTest, AFallEndsOnTheLastPlatformOrElseAtTheStart) {
  Lay(R"({"roof": [-6, 6], "z": [0, 20]}, {"roof": [-6, 6], "z": [26, 50], "respawn": [2, 30]},
         {"roof": [-6, 6], "z": [150, 160]})");
  const auto zAfterFall = [&](float startZ) {
    StartFrom({0, 0, startZ});
    Boost(1);
    EXPECT_TRUE(RunUntil([&] { return respawns > 0; }));
    EXPECT_EQ(runner().speed(), runner()._initSpeed);
    return position().z;
  };
  // From z = 5 the runner gets across to the second roof and falls after it, so it comes back at
  // that roof's own respawn, z = 30. From 40 it is already past that place and returns to where it
  // started.
  EXPECT_NEAR(zAfterFall(5), 30, 0.3);
  EXPECT_NEAR(zAfterFall(40), 40, 0.3);

  SceneObject& piece = *engine::Scenes::FindObject("test");
  // Takes away the second roof's own respawn, so that the fall has to use the one put first in the
  // piece, at z = 7.
  for (const auto& child : piece.Child(1).Children()) child->DestroyNow();
  piece.AddChild("Shared respawn", {0, 1, 7}).SetSiblingIndex(0);
  EXPECT_NEAR(zAfterFall(5), 7, 0.3);

  // Another child is now the piece's first, so the shared respawn no longer applies and the start
  // at z = 5 is all that is left.
  piece.Child(2).SetSiblingIndex(0);
  EXPECT_NEAR(zAfterFall(5), 5, 0.3);
}

TEST_F(RunnerTest, ADragSteersItsAnchorFollowsAndItFadesOnRelease) {
  Lay(kFlat);
  StartFrom({-8, 0, 5});
  const auto sidewaysSpeed = [&] {
    // The first frames let the new drag take effect, so that only the steady speed is measured.
    RunFrames(3);
    const float before = position().x;
    RunSeconds(0.2);
    return (position().x - before) / 0.2f;
  };
  // Full speed takes a drag of 0.16 * 540 = 86.4, so half of it, 43.2, gives 4.16.
  constexpr float kWidth = 540, kFullDrag = 0.16f * kWidth, kFullSpeed = 8.32f;

  Press({100, 400});
  MoveTo({100 + kFullDrag / 2, 400});
  EXPECT_NEAR(sidewaysSpeed(), kFullSpeed / 2, 0.05);
  MoveTo({400, 400});
  EXPECT_NEAR(sidewaysSpeed(), kFullSpeed, 0.05);
  EXPECT_GT(runner()._playerVisual->transform().forward().x, 0.25);
  // The finger went far beyond a full drag, so the anchor trails it by 86.4, at 313.6. Moving to
  // 227.2 is then a full drag to the left; from the first anchor, at 100, it would still steer
  // right.
  MoveTo({400 - 2 * kFullDrag, 400});
  EXPECT_NEAR(sidewaysSpeed(), -kFullSpeed, 0.05);
  Release();

  // A wider window asks for no longer a drag.
  host().window.x = 1920;
  Press({100, 400});
  MoveTo({100 + kFullDrag / 2, 400});
  EXPECT_NEAR(sidewaysSpeed(), kFullSpeed / 2, 0.05);

  Release();
  RunSeconds(0.5);
  EXPECT_NEAR(sidewaysSpeed(), 0, 0.05);
}

TEST_F(RunnerTest, TheFinishSlowsTimeToAHaltInFiftyFramesAndNobodyRespawns) {
  Lay(kFlat);
  // Off the side of the roof and already low enough to die, so that a runner still subject to
  // falls would respawn at once.
  StartFrom({20, -30, 5});
  runner().StartTask(runner().Win());
  // Time loses a fiftieth of its scale in each frame: half is left after 25, and the runner is
  // dead in the fiftieth but not in the one before.
  RunFrames(25);
  EXPECT_NEAR(Time::scale(), 0.5, 1e-4);
  EXPECT_NEAR(Time::step(), 0.01, 1e-5);
  RunFrames(24);
  EXPECT_FALSE(runner().dead());
  RunFrames(1);
  EXPECT_TRUE(runner().dead());
  EXPECT_LT(Time::scale(), 1e-4);
  EXPECT_LT(position().y, runner()._yToDie);
  EXPECT_EQ(respawns, 0);
}

TEST_F(RunnerTest, ASkinKeepsItsColoursOnlyWithATrail) {
  Lay(kFlat);
  const auto tag = content::TagPicture(content::TagIds()[3]);
  for (const engine::Template& trail : {engine::Template(), content::TrailTemplate(content::TrailIds()[1])}) {
    // Refers to the skin about to be replaced and turns false once that object is destroyed, for
    // which the frame below gives time.
    const engine::Ref old = runner()._currentSkinGo;
    runner().EquipSkin(content::SkinTemplate(content::SkinIds()[2]), trail, *tag, content::BotMaterial1(),
                       content::BotMaterial2());
    RunFrames();
    const auto& skin = runner()._currentSkinGo->Require<SkinReferences>();
    const auto& materials = skin.GetSkinnedMeshRenderer()->materials;
    EXPECT_FALSE(old);
    // Without a trail the bot's first material replaces one of the skin's; with a trail it must
    // not appear at all. The tag is put on in both cases.
    EXPECT_EQ(std::ranges::count(materials, content::BotMaterial1()), trail ? 0 : 1);
    EXPECT_EQ(static_cast<bool>(skin.GetCurrentLeftBracelet()), static_cast<bool>(trail));
    EXPECT_EQ(materials.back()->GetTexture("_MainTex"), tag->texture);
  }
}

TEST_F(RunnerTest, MissingParticleSlotsAreIgnored) {
  Lay(kFlat);
  // Leaves two slots, among them the burst's. Effects whose slots are beyond the end are skipped,
  // and the burst has to play all the same.
  runner()._particleSystems.resize(2);
  Boost(1);
  EXPECT_TRUE(runner()._particleSystems[PlayerBehaviour::kBoostBurst]->playing());
}

}  // namespace
}  // namespace game
