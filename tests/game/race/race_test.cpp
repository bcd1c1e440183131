/*
 * Plays the assembled game through the driver and checks what a race does to its stages, places,
 * bots, camera and captions. A test starts at a chosen stage, then either lets a pilot play the
 * whole race or puts runners exactly where a rule applies and reads the live objects. The
 * fixture's accessors look those objects up at each call and keep no reference of their own.
 * StartAt only gets as far as the menu, so tests that need a race under way use StartRaceAt or tap
 * the screen.
 */
#include "content/course/course_rules.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "game/flow/exit_game_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/rank_suffix.h"
#include "game/race/camera_controller.h"
#include "game/race/course/pattern_controller.h"
#include "game/race/name_controller.h"
#include "game/race/player_controller.h"
#include "game/race/runner/player_behaviour.h"
#include "tests/game/game_test.h"
#include "tools/driver/game_driver.h"

namespace game {
namespace {

using driver::Pilot;
using engine::Vec3;

class RaceTest : public GameTest {
 protected:
  PlayerController& manager() { return Find<PlayerController>(); }
  PlayerBehaviour& player() { return manager().player(); }
  // Index 0 is the player, so bots count from 1; at() throws for an index beyond the field.
  PlayerBehaviour& bot(int index = 1) { return *manager().runners().at(index); }
  int stage() { return Find<GameController>().GetCurrentStage(); }

  void StartRaceAt(int stage) {
    game.StartAt(stage);
    StartRace();
  }
  void PutAtFinish(PlayerBehaviour& runner) {
    // Two units short of the line, so that the runner still crosses it by its own running.
    runner.SpawnAtPosition({0, 0.6f, Find<PatternController>().GetEndGameZPosition() - 2});
  }

  driver::GameDriver game{*this};
};

TEST_F(RaceTest, TheTutorialAndABotRaceAreWonAndTheStageOutlastsARestart) {
  game.Start();
  // Each win moves the game on by one stage, so the loop meets 0, 1 and 2 without choosing them.
  // Bots run only in the last of these.
  for (int expected : {0, 1, 2}) {
    game.ReachMenu();
    ASSERT_EQ(stage(), expected);
    EXPECT_EQ(bot().running(), expected == 2);
    EXPECT_FALSE(player()._crownGo->active());
    const driver::RaceReport race = game.Race(Pilot::Steer);
    EXPECT_EQ(race.place, 1);
    EXPECT_EQ(race.respawns, 0);
  }
  // Starting the game a second time has to find the three wins again, which is why stage 3 is
  // expected and not 0.
  game.Start();
  EXPECT_EQ(stage(), 3);
}

TEST_F(RaceTest, ARunnerThatNeverSteersLosesAndGetsTheSameCourseAgain) {
  const auto finalPose = [&] {
    // The end pose needs a moment to take over from the running clip before its name is read.
    RunSeconds(1);
    return manager().player()._animator->CurrentClips().front().clip->name();
  };
  game.StartAt(41);
  const driver::RaceReport lost = game.Race(Pilot::Idle);
  EXPECT_GT(lost.place, 1);
  EXPECT_EQ(finalPose(), "Defeat");
  game.ReachMenu();
  // Bots that finish are hidden during a race, so the menu has to bring every figure back.
  for (const auto& runner : manager().runners()) EXPECT_TRUE(runner->_playerVisual->activeInHierarchy());

  const driver::RaceReport won = game.Race(Pilot::Steer);
  EXPECT_EQ(won.stage, 41);
  // After a defeat both the stage and its list of pieces stay the same; a new draw of pieces would
  // show here.
  EXPECT_EQ(won.pieces, lost.pieces);
  EXPECT_EQ(won.place, 1);
  EXPECT_EQ(finalPose(), "Victory");
}

TEST_F(RaceTest, TheCameraCutsToARespawn) {
  game.StartAt(2);
  Tap({270, 480});
  RunSeconds(1);
  PlayerBehaviour& player = manager().player();
  // This spot is beside and below the course, so the runner drops out and is put back; a height
  // above 0 tells that this has happened.
  player.SpawnAtPosition({9, -15, 60});
  ASSERT_TRUE(RunUntil([&] { return player.transform().position().y > 0; }));
  // Checked as soon as the runner is back: a camera that only eased towards it would still be far
  // away.
  EXPECT_LT(glm::distance(Find<CameraController>().transform().position(), player.transform().position()), 1);
}

TEST_F(RaceTest, OnlyTheTutorialHasCaptions) {
  for (const int stage : {0, 1, 2}) {
    game.StartAt(stage);
    Tap({270, 480});
    RunSeconds(2);
    EXPECT_EQ(Shown("tip.steer"), stage == 0);
    EXPECT_EQ(Shown("tip.speed"), stage == 1);
  }
}

TEST_F(RaceTest, AFingerHeldStillFromTheMenuOnSteersNowhereWhateverTheLastRaceLeft) {
  StartRaceAt(0);
  // Leaves a touch at x = 60 behind. If the next race measured from it, the press at 480 would
  // count as a drag of 420 to the right.
  Tap({60, 480});
  PutAtFinish(player());
  ASSERT_TRUE(RunUntil([&] { return player().dead(); }, 3));
  game.ReachMenu();

  Press({480, 480});
  RunSeconds(1);
  ASSERT_TRUE(Racing());
  EXPECT_NEAR(player().transform().position().x, 0, 0.01);
}

TEST_F(RaceTest, BackFromATownTheFinishIsWhereTheCourseEnds) {
  game.StartAt(6);
  auto& course = Find<PatternController>();
  // Moves the end point after the course was laid, so the finish can match it only if
  // ReplacePlayer reads the point again.
  course.GetCurrentPatternSpawned(2)._endPoint->transform().SetPosition({0, 4, 500});
  manager().ReplacePlayer(false);
  EXPECT_EQ(course._endPatternTransf->transform().position(), Vec3(0, 4, 500));
}

TEST_F(RaceTest, OneSeedGivesOneRace) {
  // Each play below makes an engine run of its own, so the fixture's has to end first. The run is
  // local to the lambda, so the first is gone before the second begins.
  QuitEngine();
  const auto play = [] {
    engine::ScriptedRun run(5);
    driver::GameDriver game(run);
    game.StartAt(33);
    const std::string report = game.Race(Pilot::Steer).ToJson().ToString();
    std::vector<Vec3> positions;
    for (const auto& runner : engine::Scenes::FindAll<PlayerBehaviour>())
      positions.push_back(runner->transform().position());
    return std::pair(report, positions);
  };
  // The reports and the positions are compared exactly, with no tolerance, so the smallest drift
  // between the two runs fails.
  EXPECT_TRUE(play() == play());
}

TEST_F(RaceTest, BotsEaseOffTheFurtherTheyLead) {
  struct Case {
    int stage;
    float lead, slowdown;
  };
  int racing = -1;
  // A negative lead means that the bot is behind, where it is not slowed at all. The same lead
  // weighs more in an early stage: 17 units cost .1 at stage 6 but .6 at stage 3.
  for (auto [stage, lead, slowdown] : std::initializer_list<Case>{{6, -30, 0},
                                                                  {6, 17, .1f},
                                                                  {6, 85, .5f},
                                                                  {6, 200, 1},
                                                                  {5, 10, .188f},
                                                                  {5, 11, .6f},
                                                                  {3, 5, .188f},
                                                                  {3, 17, .6f},
                                                                  {3, 54, .9f},
                                                                  {3, 107, 1}}) {
    // A race is started only when the stage changes: the first case starts 6, the next three reuse
    // it, and then 5 and 3 start once each.
    if (std::exchange(racing, stage) != stage) StartRaceAt(stage);
    // The argument is the player's z, so a lead of 17 is set by claiming that the player is 17
    // units behind the bot.
    bot().SetSpeedBasedOnPlayerPosition(bot().GetZPosition() - lead);
    EXPECT_NEAR(bot().slowdown(), slowdown, 1e-3) << "stage " << stage << ", lead " << lead;
  }
}

TEST_F(RaceTest, ABotJumpsOffAWallAfterASecondAndSwervesAway) {
  StartRaceAt(6);
  engine::SceneObject& wall = engine::Scenes::ActiveRoot().AddChild("Wall", {5.5f, 100, 0});
  wall.SetLayer(content::kGroundLayer).Add<engine::BoxCollider>(Vec3(1, 100, 400));
  // The bot starts 100 units up and close beside the wall, so that it is this wall that it catches
  // and not a part of the course.
  bot().SpawnAtPosition({4.4f, 100, 0});
  ASSERT_TRUE(RunUntil([&] { return bot().state() == PlayerState::WALL_RUNNING; }, 1));

  const double start = engine::Time::now();
  ASSERT_TRUE(RunUntil([&] { return bot().state() == PlayerState::JUMPING; }, 2));
  EXPECT_NEAR(engine::Time::now() - start, 1, 0.02);

  // Without the wall there is nothing to catch the bot again, and its sideways movement alone has
  // to take it from x = 4.4 to below 2.6.
  wall.DestroyNow();
  RunSeconds(0.5);
  EXPECT_LT(bot().transform().position().x, 2.6f);
}

TEST_F(RaceTest, RunnersRankByDistanceAndTiesKeepTheirOrder) {
  StartRaceAt(6);
  // Ten runners stay level at z = 5 and bot 7 is moved one unit ahead. It takes place 1, those
  // before it in the list get 2 to 8, and those after it 9 to 11. The player is first in the list
  // and so reads 2ND.
  for (const auto& runner : manager().runners()) runner->SpawnAtPosition({0, 1, 5});
  bot(7).SpawnAtPosition({0, 1, 6});
  manager().CheckPositions();

  std::vector<int> places;
  for (const auto& runner : manager().runners()) {
    places.push_back(runner->GetPlace());
    EXPECT_EQ(runner->_crownGo->active(), runner->GetPlace() == 1);
  }
  EXPECT_THAT(places, testing::ElementsAre(2, 3, 4, 5, 6, 7, 8, 1, 9, 10, 11));
  EXPECT_EQ(manager()._textPlayerRank->text(), "2ND");
}

TEST_F(RaceTest, APlaceTakesItsEnglishSuffix) {
  for (std::string_view text :
       {"1ST", "2ND", "3RD", "4TH", "10TH", "11TH", "12TH", "13TH", "21ST", "22ND", "111TH"})
    EXPECT_EQ(RankSuffix(std::atoi(text.data())), text.substr(text.size() - 2)) << text;
}

TEST_F(RaceTest, ABotThatFinishesFirstVanishesAndTheRaceGoesOn) {
  StartRaceAt(6);
  manager().CheckPositions();
  PutAtFinish(bot());
  ASSERT_TRUE(RunUntil([&] { return bot().dead(); }, 0.3));
  // Together with the 0.2 below this brackets three seconds: the figure is still there after 2.9
  // and gone after 3.1.
  RunSeconds(2.9);
  EXPECT_TRUE(bot()._playerVisual->active());
  RunSeconds(0.2);
  EXPECT_FALSE(bot()._playerVisual->active());
  EXPECT_TRUE(Find<GameController>().IsInGame());

  PutAtFinish(player());
  ASSERT_TRUE(RunUntil([&] { return Find<GameController>().IsFinished(); }, 1));
  // The bot keeps the first place that it took at the line, although it has vanished by now.
  EXPECT_EQ(player().GetPlace(), 2);
  EXPECT_TRUE(bot(4).dead());
  EXPECT_FALSE(bot(5).dead());
}

TEST_F(RaceTest, AFinishBlocksTheBackKeyForTwoSecondsOrUntilTheMenu) {
  StartRaceAt(6);
  // Held by reference, so each check below reads the controller's present value.
  const bool& canShow = Find<ExitGameController>().CanShow;
  manager().PassFinishLine(bot());
  // The waits of 1.9 and 0.2 seconds lie on either side of the two that the block lasts.
  RunSeconds(1.9);
  EXPECT_FALSE(canShow);
  RunSeconds(0.2);
  EXPECT_TRUE(canShow);

  manager().PassFinishLine(player());
  EXPECT_FALSE(canShow);
  // No time passes between the second finish and this call, so only the menu can have lifted the
  // block.
  Find<GameController>().GoToMenu();
  EXPECT_TRUE(canShow);
}

TEST_F(RaceTest, TheDebugKeyNeedsATargetAndARace) {
  game.StartAt(0);
  engine::SceneObject& target = engine::Scenes::ActiveRoot().AddChild("Target", {0, 1, 150});
  player().FinishLane = target;
  // The first press has a target but no race and the second a race but no target. Neither may move
  // the runner, which is why it is still short of z = 5 afterwards.
  TapKey(engine::Key::A);
  StartRace();
  player().FinishLane = nullptr;
  TapKey(engine::Key::A);
  EXPECT_LT(player().GetZPosition(), 5);

  player().FinishLane = target;
  TapKey(engine::Key::A);
  EXPECT_NEAR(player().GetZPosition(), 150, 1);
}

TEST_F(RaceTest, MoreBotsDressUpAsTheStagesGoOn) {
  const auto mostDressedUp = [&](int stage) {
    game.StartAt(stage);
    // The player's own entry is counted too, but never differs from itself, so the result is a
    // number of bots.
    const auto dressedUp = [&](const auto& runner) {
      return runner->_currentSkinGo->name() != player()._currentSkinGo->name();
    };
    std::ptrdiff_t most = 0;
    // Outfits are drawn by chance, so the largest count of twenty draws stands for what the stage
    // allows.
    for (int i = 0; i < 20; ++i) {
      manager().EquipEnemies();
      most = std::max(most, std::ranges::count_if(manager().runners(), dressedUp));
    }
    return most;
  };
  EXPECT_EQ(mostDressedUp(1), 0);
  EXPECT_EQ(mostDressedUp(2), 1);
  EXPECT_THAT(mostDressedUp(20), testing::AllOf(testing::Ge(7), testing::Le(9)));
}

TEST_F(RaceTest, ABotThatWouldHideThePlayerFadesUntilItHasMovedOn) {
  game.StartAt(6);
  const auto& skin = *bot()._currentSkinGo->GetInChildren<engine::SkinnedMeshRenderer>();
  // A copy of the list of materials, to tell later whether the very same ones are back.
  const auto solid = skin.materials;
  host().window = {54, 96};
  host().drawFrames = true;

  // Just behind the player and a little higher, which puts the bot in the way of a camera that
  // looks forward along the course.
  bot().SpawnAtPosition(player().transform().position() + Vec3(0, 0.5f, -1.5f));
  RunFrames(8);
  EXPECT_LT(skin.tint.a, 0.5f);
  // The fade must not alter the solid materials themselves, since the bot goes back to them once
  // it has moved ahead.
  EXPECT_EQ(solid.front()->blend, engine::Blend::Opaque);

  bot().SpawnAtPosition(player().transform().position() + Vec3(0, 0, 2));
  RunFrames(9);
  EXPECT_EQ(skin.tint.a, 1);
  EXPECT_EQ(skin.materials, solid);
}

TEST_F(RaceTest, NamesAreDealtTenAtATimeUntilTooFewAreLeft) {
  game.StartAt(0);
  auto& names = Find<NameController>();
  ASSERT_EQ(names._nameList.size(), 292u);
  std::set<std::string> dealt;
  // 29 deals of ten use 290 of the 292 names, and the set would be smaller if one had come twice.
  // The two left over are too few for the next deal, which still has to give ten.
  for (int race = 0; race < 29; ++race)
    std::ranges::copy(names.GetEnemyNames(), std::inserter(dealt, dealt.end()));
  EXPECT_EQ(dealt.size(), 290u);
  EXPECT_EQ(names.GetEnemyNames().size(), 10u);
}

TEST_F(RaceTest, TheCameraKeepsItsDeadZoneAndWidensWithSpeed) {
  StartRaceAt(0);
  auto& camera = Find<CameraController>();
  const auto settle = [&](float x, float speed) {
    player().SpawnAtPosition({x, 1, 0});
    player()._rigidbody->SetVelocity({0, 0, speed});
    // Steps the camera by hand while the engine stands still, so the runner keeps the position and
    // speed just given and the camera has time to come to rest.
    for (int step = 0; step < 500; ++step) camera.CameraFixedUpdate();
    return std::pair(camera.transform().position().x, camera._mainCamera->fieldOfView);
  };
  const auto near = [](float x, float fieldOfView) {
    return testing::Pair(testing::FloatNear(x, 0.01f), testing::FloatNear(fieldOfView, 0.01f));
  };
  const float zone = camera._XToStartMoving;

  // Within the zone the camera stays at x = 0. Beyond it, it follows only until the runner is back
  // at the edge, so a runner at 3 leaves it at 3 minus the zone.
  EXPECT_THAT(settle(zone * 0.8f, 0), near(0, camera._initFOV));
  EXPECT_THAT(settle(3, camera._velocityToDeZoom + 2),
              near(3 - zone, camera._initFOV + 2 * camera._dezoomCoef));
  camera.SetOnTyrolienne(true);
  // On the line the view is a fixed 50 whatever the speed; off it, the same speed of 60 runs into
  // the upper limit.
  EXPECT_THAT(settle(3, 60), near(3 - zone, 50));
  camera.SetOnTyrolienne(false);
  EXPECT_THAT(settle(-3, 60), near(-3 + zone, camera._maxFOV));
}

TEST_F(RaceTest, TheFinishShotFacesTheRunnerAndTheMenuUndoesIt) {
  StartRaceAt(0);
  const engine::Transform& eye = Find<CameraController>()._mainCamera->transform();
  const Vec3 offset = eye.position() - player().transform().position();
  PutAtFinish(player());
  RunSeconds(2.5);
  // A negative z means that the camera looks back along the course, at the runner's face; in the
  // menu it has to look forward again from nearly the first offset.
  EXPECT_LT(eye.forward().z, -0.8f);

  game.ReachMenu();
  RunSeconds(2);
  EXPECT_LT(glm::distance(eye.position() - player().transform().position(), offset), 0.15f);
  EXPECT_GT(eye.forward().z, 0.8f);
}

}  // namespace
}  // namespace game
