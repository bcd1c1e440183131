/*
 * Lays one piece of course in the active scene, puts the real runner on it and plays it frame by
 * frame. Lay has to come first, because it creates the runner that the starts, waits and laps work
 * on. StartFrom then places the runner, sets it going and zeroes the respawn count, which a
 * callback added in Lay raises. ExpectRunnable joins these: it lays a piece once and restarts on
 * it for each standing place and each lap.
 */
#include "tests/game/race/lone_runner_test.h"

#include "content/course/course_rules.h"
#include "content/course/piece_template.h"
#include "content/race/runners.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "tools/driver/pilot.h"

namespace {

using content::Piece;
using engine::Vec3;

constexpr float kLeadIn = 10;
const Vec3 kStanding{0, content::kRunnerHeight, 0};

// Passes the engine's frame and physics steps on to the runner; with no game in the scene, nothing
// else here would call its two update methods.
struct Driver final : engine::Behaviour {
  void OnFrame() override { runner->UpdatePlayer(); }
  void OnPhysicsStep() override { runner->FixedUpdatePlayer(); }

  engine::Ref<game::PlayerBehaviour> runner;
};

void AddRoof(engine::SceneObject& root, Vec3 start, float length) {
  const content::Extent box{start + Vec3(-content::kJointHalfWidth, content::kBuildingFoot, 0),
                            start + Vec3(content::kJointHalfWidth, 0, length)};
  content::AddSolid(root, {Piece::Solid::Kind::Roof, box, start + engine::kForward});
}

}  // namespace

void LoneRunnerTest::Lay(const Piece& piece) {
  engine::SceneObject& scene = engine::Scenes::ActiveRoot();
  for (const auto& old : scene.Children()) old->DestroyNow();
  content::SetUpRacePhysics();
  scene.Instantiate(content::PieceTemplate(piece));
  // This roof covers z from -20 to 0, so the runner, put down at z = -10, has ground both behind
  // and ahead of it.
  AddRoof(scene, {0, 0, -2 * kLeadIn}, 2 * kLeadIn);
  AddRoof(scene, piece.end, 100);

  _runner = content::AddPlayer(scene, NewObject().Add<engine::Camera>());
  _runner->Init(kStanding - kLeadIn * engine::kForward, false);
  _runner->OnRespawned.Add([this] { ++respawns; });
  NewObject().Add<Driver>().runner = _runner;
  RunFrames(2);
}

void LoneRunnerTest::Lay(std::string_view parts) {
  // Doubled braces are fmt's escape for single ones. The name "test" becomes the piece's name, by
  // which a test can find it in the scene.
  const auto entry =
      engine::DataValue::Parse(fmt::format(R"({{"name": "test", "parts": [{}]}})", parts), "test");
  Lay(Piece::Read(entry, Piece::Use::Tutorial));
}

Vec3 LoneRunnerTest::velocity() { return runner()._rigidbody->velocity(); }

void LoneRunnerTest::StartFrom(Vec3 feet) {
  runner().Reset(feet + kStanding);
  runner().Play();
  // Cleared last, so that a respawn raised by Reset or Play is not counted against the run.
  respawns = 0;
}

bool LoneRunnerTest::RunUntilState(game::PlayerState state) {
  return RunUntil([&] { return runner().state() == state; }, 10);
}

bool LoneRunnerTest::RunPast(float z) {
  return RunUntil([&] { return position().z > z; }, 60);
}

void LoneRunnerTest::ExpectRunnable(const Piece& piece, std::initializer_list<int> boostsOnEntry) {
  SCOPED_TRACE(piece.name);
  Lay(piece);
  ExpectProgressFrom(piece, {0, 0, -kLeadIn});
  for (const Piece::Solid& solid : piece.solids) ExpectProgressFrom(piece, solid.respawn);

  for (int boosts : boostsOnEntry) {
    SCOPED_TRACE(fmt::format("entered with {} boosts", boosts));
    const Lap steered = RunLap(piece, true, boosts);
    EXPECT_EQ(steered.respawns, 0);
    EXPECT_LT(steered.seconds, RunLap(piece, false, boosts).seconds);
  }
}

// It is enough to fall somewhere else: every place that a runner is put down at is tried in its turn.
void LoneRunnerTest::ExpectProgressFrom(const Piece& piece, Vec3 feet) {
  StartFrom(feet);
  // The goal is the nearer of the piece's end and 100 further on: from z = 30 it is 130 if the
  // piece ends at 250, but 90 if it ends there. A respawn ends the wait too, and the next check
  // then wants it to lie more than 2 ahead, or the runner would repeat the same fall.
  ASSERT_TRUE(RunUntil([&] { return respawns > 0 || position().z > std::min(piece.end.z, feet.z + 100); }))
      << "stuck after z = " << feet.z;
  EXPECT_GT(position().z, feet.z + 2) << "falls for ever from x = " << feet.x;
}

LoneRunnerTest::Lap LoneRunnerTest::RunLap(const Piece& piece, bool steered, int boosts) {
  const engine::Vec2 anchor{270, 480};
  driver::LineFollower finger(*this, runner(), anchor);
  Press(anchor);
  StartFrom({0, 0, -kLeadIn});
  for (int i = 0; i < boosts; ++i) runner().AddBoost(game::BoostType::WALL_BOOST, nullptr);

  const double start = engine::Time::now();
  // The limit of 60 seconds ends a lap that is stuck, and the check after the loop then reports
  // it.
  while (position().z < piece.end.z && engine::Time::now() < start + 60)
    steered ? finger.SteerFrame() : RunFrames();
  EXPECT_GE(position().z, piece.end.z);
  const Lap lap{engine::Time::now() - start, respawns};
  Release();
  return lap;
}
