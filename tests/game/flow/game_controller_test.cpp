/*
 * Checks what the GameController decides around a race: which screen follows it, how its outcome
 * sets the bots of the next, what goes to the analytics, and how the game recovers from a reload.
 * LaunchAt saves a stage and starts the game, Finish starts a race and ends it in a given place,
 * and Continue closes the end panel and names what comes up. Finish therefore needs the classic
 * menu, and Continue a race that has ended. Where a race is already running, the tests call
 * EndGame directly.
 */
#include "game/flow/game_controller.h"

#include "engine/host/native_bridge.h"
#include "engine/render/light.h"
#include "engine/ui/probe.h"
#include "game/daily/daily_race_controller.h"
#include "game/meta/chest_room/chest_room_wrapper.h"
#include "game/race/player_controller.h"
#include "game/race/runner/player_behaviour.h"
#include "tests/game/game_test.h"
#include "tests/support/analytics_log.h"

namespace game {
namespace {

using engine::Time;
using engine::ui::IsShown;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class GameFlow : public GameTest {
 protected:
  GameController& controller() { return Find<GameController>(); }

  /// What is on screen once the end panel has closed.
  std::string Continue() {
    TapOn("Continue", 1);
    // The pop-ups are looked for before the menu, so one that lies over a shown menu is still the
    // answer.
    for (const char* screen : {"DailyInvitation", "FreeItemPopup", "Menu"}) {
      if (IsShown(screen)) return screen;
    }
    return "nothing";
  }
};

TEST_F(GameFlow, TheStageChoosesThePopUp) {
  struct Case {
    int stage;
    bool dailyTryLeft;
    const char* shown;
  };
  // At stage 15 both pop-ups are due: the invitation goes first while a daily try is left,
  // otherwise the free item gets its turn. At stage 10 only the invitation is due, so without a
  // try the menu follows.
  for (auto [stage, dailyTryLeft, shown] : {Case{8, true, "Menu"},
                                            {9, true, "FreeItemPopup"},
                                            {10, true, "DailyInvitation"},
                                            {10, false, "Menu"},
                                            {15, true, "DailyInvitation"},
                                            {15, false, "FreeItemPopup"}}) {
    LaunchAt(stage);
    // Set after the launch, because each round starts the application afresh.
    Find<DailyRaceController>().SetCanRace(dailyTryLeft);
    Finish(2);
    EXPECT_EQ(Continue(), shown) << "stage " << stage;
  }
}

// Two wins lead from stage 8 to stage 10, where the table above gives the invitation. The visit in
// between shifts the turns by one, so the free item of stage 9 comes up instead.
TEST_F(GameFlow, AVisitToTheChestRoomPutsLaterPopUpsOffByAStage) {
  LaunchAt(8);
  Finish(1);
  controller().OpenChestroom();
  // The chest room has taken the place of the three screens that Continue knows.
  EXPECT_EQ(Continue(), "nothing");
  controller().ReturnToMenu();
  RunSeconds(1);

  Finish(1);
  EXPECT_EQ(Continue(), "FreeItemPopup") << "stage 10 has the turn of stage 9";
}

TEST_F(GameFlow, ALossWeakensTheBotsOfTheNextRaceOnly) {
  const auto slowdownInNextRace = [&] {
    StartRace();
    PlayerBehaviour& bot = *Find<PlayerController>().runners().at(1);
    // Tells the bot that the player is 17 units behind it. The lead is the same in both races, so
    // the two slowdowns differ only by the result of the race before.
    bot.SetSpeedBasedOnPlayerPosition(bot.GetZPosition() - 17);
    return bot.slowdown();
  };
  LaunchAt(7);
  Finish(4);
  ASSERT_EQ(Continue(), "Menu");
  EXPECT_NEAR(slowdownInNextRace(), .6, 1e-3);

  // The helper has already started this race, so it is ended directly; Finish would try to start
  // another.
  controller().EndGame(1);
  ASSERT_EQ(Continue(), "Menu");
  EXPECT_NEAR(slowdownInNextRace(), .1, 1e-3);
}

TEST_F(GameFlow, RacesAreReportedAndADailyOneIsNeverAFailure) {
  LaunchAt(7);
  // Restarts on a splash so that the log is listening before the race scene loads.
  Launch("BrandSplash");
  AnalyticsLog analytics(*this);
  engine::Scenes::Load(app::kRaceScene);
  RunSeconds(1);

  // Fourth place leaves the stage at 7, so the second race reports level 7 as well; only its win
  // moves the stage on.
  for (const int place : {4, 1}) {
    Finish(place);
    Continue();
  }
  TapOn("DailyButton", 1.5);
  TapOn("PlayDaily", 1);
  controller().EndGame(5);

  const auto classic = StartsWith("start game=1 mode:classic level:7 skin name:skin_dash");
  EXPECT_THAT(analytics.Take("start game"),
              ElementsAre(classic, classic, HasSubstr("mode:dailyrace level:0")));
  // The fifth place in the daily race is still COMPLETE, where the fourth in a classic one is
  // FAIL.
  EXPECT_THAT(analytics.Take("end game"),
              ElementsAre(HasSubstr("score:7 status:FAIL level:7 death item:4 completion:0"),
                          HasSubstr("score:7 status:COMPLETE level:7 death item:1 completion:1"),
                          HasSubstr("score:0 status:COMPLETE level:0 death item:5 completion:9")));
}

TEST_F(GameFlow, ANegativeSavedStageIsTheFirst) {
  LaunchAt(-3);
  EXPECT_EQ(controller().GetCurrentStage(), 0);
}

TEST_F(GameFlow, AReloadAfterAFinishGetsThroughTheSplashesToAWorkingGame) {
  LaunchAt(6);
  StartRace();
  auto& manager = Find<PlayerController>();
  manager.PassFinishLine(manager.player());
  RunSeconds(2);
  // The reload has to come while time all but stands still: a scale or step carried over would
  // hold up the splashes.
  ASSERT_LT(Time::scale(), 1e-4);

  controller().ReloadScene();
  ASSERT_TRUE(RunUntil([] { return IsShown("Menu"); }));
  EXPECT_EQ(Time::step(), Time::kDefaultStep);

  TapOn("ShopButton", 1);
  TapOn("ShopScreen/Back", 1);
  Finish(1);
  TapOn("RewardedChestRoom", 5);
  EXPECT_TRUE(IsShown("ChestRoomScreen"));
}

TEST_F(GameFlow, ARaceHasShadowsOnlyAtTwentySixFramesASecondOrMore) {
  // The rate is cut to a whole number, so 25.9 counts as 25 and gets no shadows, while 26.1 counts
  // as 26 and does.
  for (auto [framesPerSecond, shadows] : {std::pair{25.9, false}, {26.1, true}}) {
    Launch();
    for (int frame = 0; frame < 3 * framesPerSecond; ++frame) {
      // Adds only what a frame at the wanted rate lasts beyond the usual kFrameSeconds. The loop
      // covers about three seconds, 78 frames at 25.9.
      host().Advance(1 / framesPerSecond - kFrameSeconds);
      RunFrames();
    }
    controller().Play();
    EXPECT_EQ(controller().GetFps(), std::trunc(framesPerSecond));
    EXPECT_EQ(Find<engine::Light>().shadows, shadows);
  }
}

TEST_F(GameFlow, ThePlayersFallAndAnOpenedChestAreFelt) {
  Launch();
  int vibrations = 0;
  engine::NativeBridge::Provide("vibrator", "vibrate", [&](const auto&) { return ++vibrations > 0; });
  // Each runner is put back, bots included, yet one vibration is expected: only the player's own
  // fall is felt.
  for (const auto& runner : Find<PlayerController>().runners()) runner->RespawnNearBy();
  EXPECT_EQ(vibrations, 1);
  Find<ChestRoomWrapper>().OpenChestRoom();
  TapOn("ChestTile/Chest");
  EXPECT_EQ(vibrations, 2);
}

}  // namespace
}  // namespace game
