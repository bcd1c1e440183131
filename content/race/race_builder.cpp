/*
 * Puts the parts of a race under one root and wires them together. BuildRace makes the camera
 * first, because the player needs it, and the runners before the finish, because the finish line
 * reports to their manager. The links that need two finished parts, such as the camera's target,
 * are made last. The references it returns let the caller supply the rest.
 */
#include "content/race/race_builder.h"

#include "content/course/course_rules.h"
#include "content/course/course_tables.h"
#include "content/course/piece_template.h"
#include "content/race/camera_rig.h"
#include "content/race/race_framing.h"
#include "content/race/runners.h"
#include "content/runner/wardrobe.h"
#include "content/scenery/course_look.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/race/course/finish_line_behaviour.h"
#include "game/race/name_controller.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec3;

/// The player's, then the race bots'.
const std::array<Vec3, 1 + kRaceBots> kGrid{{
    {0, kRunnerHeight, 0},
    {-1.35f, kRunnerHeight, 1.1f},
    {1.35f, kRunnerHeight, 1.1f},
    {-2.6f, kRunnerHeight, 2.9f},
    {2.6f, kRunnerHeight, 2.9f},
}};
// The start roof runs from -14 to 10 and the course begins where it ends, so there is no gap
// between them. The start line at 4.5 lies ahead of the foremost bots, which stand at 2.9.
constexpr float kStartRoofBegins = -14;
constexpr float kStartLine = 4.5f;
constexpr float kCourseBegins = 10;

/// Long enough for a bot to coast on until it vanishes.
constexpr float kFinishRoofLength = 90;
const Vec3 kFinishZone{200, 400, 1};

// The two corners put one face at height 0, the level that runners start from. `begins` and `ends`
// are distances along z from the object that the roof is added to.
Piece::Solid Roof(float begins, float ends) {
  return {Piece::Solid::Kind::Roof, {{-kJointHalfWidth, kBuildingFoot, begins}, {kJointHalfWidth, 0, ends}}};
}

void AddStart(SceneObject& root) {
  SceneObject& start = root.AddChild("Start");
  Piece::Solid roof = Roof(kStartRoofBegins, kCourseBegins);
  roof.last = true;
  AddSolid(start, roof);
  DressStartLine(start.AddChild("Start line", {0, 0, kStartLine}), 2 * kJointHalfWidth);
}

SceneObject& AddFinish(SceneObject& root, game::PlayerController& manager) {
  SceneObject& finish = root.AddChild("Finish");
  AddSolid(finish, Roof(0, kFinishRoofLength));
  SceneObject& line = finish.AddChild("Finish line");
  // Shifted by half its depth, 0.5, the box starts at the line and reaches 1 unit beyond it. It is
  // 400 high so that a runner who crosses in mid-jump still passes through it.
  line.Add<engine::BoxCollider>(kFinishZone).SetCentre({0, 0, kFinishZone.z / 2}).SetTrigger(true);
  line.Add<game::FinishLineBehaviour>()._playerController = manager;
  DressFinishGate(line, 2 * kJointHalfWidth);
  return finish;
}

game::PatternController& AddCourse(SceneObject& root) {
  CourseTables tables = CourseTables::Load();
  SceneObject& object = root.AddChild("Course");
  auto& course = object.Add<game::PatternController>();
  // The pieces are moved out of the tables, which are local and not read for them again.
  for (Piece& piece : tables.tutorial) course._tutoPattern.push_back(PieceTemplate(std::move(piece)));
  for (Piece& piece : tables.pieces) course._listPattern.push_back(PieceTemplate(std::move(piece)));
  course._listStages = std::move(tables.stages);
  course._initSpawnPoint = object.AddChild("Course start", {0, 0, kCourseBegins});
  course._normalParentTransf = object.AddChild("Classic course");
  course._dailyParentTransf = object.AddChild("Daily course");
  return course;
}

std::vector<std::string> BotNames() {
  const auto table = engine::DataValue::Load("bot_names.json");
  std::vector<std::string> names;
  for (const engine::DataValue& name : table.Items()) names.push_back(name.AsText());
  // More names than a race needs are welcome, but fewer are refused while the scene is built.
  if (names.size() < game::NameController::kNamesPerRace) table.Refuse("must hold a name for every bot");
  return names;
}

game::PlayerController& AddRunners(SceneObject& root, engine::Camera& camera) {
  SceneObject& object = root.AddChild("Runners");
  auto& manager = object.Add<game::PlayerController>();
  manager._nameController = object.Add<game::NameController>();
  manager._nameController->_nameList = BotNames();
  manager._matPlayer1 = BotMaterial1();
  manager._matPlayer2 = BotMaterial2();
  // One spawn for each place on the grid, with the player's first. The runners are added below in
  // the same order, so an index means the same runner in both lists; keep the two in step.
  for (Vec3 start : kGrid) manager._raceSpawns.emplace_back(object.AddChild("Spawn", start));

  manager._playerBehaviours.emplace_back(AddPlayer(object, camera));
  // Race bots and chase bots hang under separate objects, so that each group can be handled as a
  // whole. The grid has places only for the race bots.
  manager._raceEnemiesGo = object.AddChild("Race bots");
  for (int i = 0; i < kRaceBots; ++i)
    manager._playerBehaviours.emplace_back(AddBot(*manager._raceEnemiesGo, manager.player()));
  manager._chasedEnemiesGo = object.AddChild("Chase bots");
  for (int i = 0; i < kChaseBots; ++i)
    manager._playerBehavioursChase.emplace_back(AddBot(*manager._chasedEnemiesGo, manager.player()));
  return manager;
}

}  // namespace

RaceParts BuildRace(SceneObject& root) {
  // Comes before any collider or rigid body is added.
  SetUpRacePhysics();
  // The rig starts at the player's place on the grid.
  game::CameraController& camera = AddCameraRig(root, kGrid.front());
  game::PatternController& course = AddCourse(root);
  game::PlayerController& manager = AddRunners(root, *camera._mainCamera);

  AddStart(root);
  // The finish is made at the root's origin and handed to the course as its end.
  course._endPatternTransf = AddFinish(root, manager);
  manager._patternController = course;
  camera._targetRigidBody = manager.player()._rigidbody;
  // After a respawn the camera cuts to the runner instead of travelling back to it.
  manager.player().OnRespawned.Add(camera, &game::CameraController::CutToTarget);
  camera._mainCamera->object().Add<RaceFraming>()._runner = manager.player();
  return {camera, course, manager};
}

}  // namespace content
