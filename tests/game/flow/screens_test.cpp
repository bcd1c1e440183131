/*
 * Walks through the screens as a player would, by taps and the back key, and checks what is shown,
 * what takes a tap, whether a race is on and how fast time runs. It covers the splashes, the menu,
 * the end panel, the wallet, the settings, the dialog for leaving and the consent test scene. A
 * second Launch within a test is a restart on the same data folder, which is how the tests tell
 * what was kept. Controllers belong to a launch and are fetched again after it.
 */
#include "engine/audio/audio.h"
#include "engine/host/native_bridge.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/language.h"
#include "engine/ui/probe.h"
#include "game/audio/feedback_haptic_handler.h"
#include "game/flow/coins_controller.h"
#include "game/flow/exit_game_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/ui_controller.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using engine::Key;
using engine::Time;
using engine::ui::CanTap;
using engine::ui::IsShown;
using engine::ui::TextOf;

class Screens : public GameTest {
 protected:
  // The wait gives the dialog time to open, and is part of the timing that some tests count on.
  void PressBack() {
    TapKey(Key::Escape);
    RunSeconds(.6);
  }

  // Adds one for each slot whose key is active; the bar itself has to be on screen.
  int KeysShown() {
    int keys = 0;
    for (const auto& slot : engine::ui::FindShown("KeyBar")->Children())
      keys += slot->FindChild("Key")->active();
    return keys;
  }
};

TEST_F(Screens, TheSplashesAndTheLoadingBarLeadToTheMenu) {
  Launch("BrandSplash");
  ASSERT_TRUE(RunUntil([] { return IsShown("MakerSplash"); }));
  EXPECT_NEAR(Time::now(), 2, .1);
  Tap(kOpenSky);
  Tap(kOpenSky);

  ASSERT_TRUE(RunUntil([] { return IsShown("LoadingText"); }, .5));
  RunFrames();
  EXPECT_EQ(TextOf("LoadingText"), "正在加载中（0%）");
  std::string last;
  // Notes the text on each look, since it is gone once the menu shows. The last one seen may be
  // 99% or 100%, depending on the frame in which the scene changes.
  ASSERT_TRUE(RunUntil([&] {
    if (IsShown("LoadingText")) last = TextOf("LoadingText");
    return IsShown("Menu");
  }));
  EXPECT_THAT(last, testing::AnyOf("正在加载中（99%）", "正在加载中（100%）"));
}

TEST_F(Screens, TheMenuCountsStagesAndOpensUpByDegrees) {
  struct Case {
    int stage;
    const char* counter;
    bool buttons, daily;
  };
  // Stages count from 0 and the counter from 1, so stage 98 reads 99. The total moves on as soon
  // as the shown number reaches it: stage 99 reads 100/200. At stage 2 the daily button is there,
  // but without its countdown.
  for (auto [stage, counter, buttons, daily] : {Case{0, "1/100", false, false},
                                                {1, "2/100", false, false},
                                                {2, "3/100", true, false},
                                                {4, "5/100", true, true},
                                                {98, "99/100", true, true},
                                                {99, "100/200", true, true}}) {
    SCOPED_TRACE(counter);
    LaunchAt(stage);
    RunSeconds(.5);
    EXPECT_EQ(TextOf("Menu/StageCounter"), counter);
    EXPECT_EQ(CanTap("ShopButton"), buttons);
    EXPECT_EQ(IsShown("DailyButton"), buttons);
    EXPECT_EQ(IsShown("DailyButton/Countdown"), daily);
  }
}

TEST_F(Screens, ALossContinuesAnywhereAndAWinOnlyOnItsButton) {
  LaunchAt(7);
  Finish(11);
  // Eleven takes TH although it ends in a one.
  EXPECT_EQ(TextOf("RankNumber") + TextOf("RankLetter"), "11TH");
  EXPECT_TRUE(IsShown("LosePanel") && !IsShown("WinPanel") && CanTap("RewardedChestRoom"));
  Tap(kOpenSky);
  RunSeconds(1);
  ASSERT_TRUE(IsShown("Menu"));
  // The tap that closes the panel must not reach the menu beneath and start a race.
  EXPECT_FALSE(Racing());

  Finish(1);
  EXPECT_EQ(TextOf("RankNumber") + TextOf("RankLetter"), "1ST");
  // The same tap that closed the lost panel does nothing here; the Continue button has to be still
  // there for the next step.
  Tap(kOpenSky);
  RunSeconds(1);
  TapOn("Continue");
  EXPECT_FALSE(CanTap("Continue")) << "a closing panel is deaf at once";
  RunSeconds(1);
  // The loss left stage 7 as it was and the win made it 8, which is shown as 9.
  EXPECT_EQ(TextOf("Menu/StageCounter"), "9/100");
}

TEST_F(Screens, TheKeyBarFillsAndThreeKeysLeaveOnlyTheChestRoom) {
  LaunchAt(6);
  for (int keys : {0, 2, 3}) {
    // Opens the panel directly, so the keys need not be earned in races first.
    Find<UiController>().EndGamePanel(false, 2, keys, keys == 3);
    RunSeconds(1.6);
    EXPECT_EQ(KeysShown(), keys);
    EXPECT_EQ(CanTap("OpenChestRoom"), keys == 3);
    EXPECT_EQ(IsShown("Continue"), keys < 3);
    EXPECT_EQ(IsShown("RewardedChestRoom"), keys < 3);
  }
}

TEST_F(Screens, RegainingFocusWhileTheMenuClosesStillStartsTheRace) {
  LaunchAt(6);
  Tap(kOpenSky);
  // The tap has set the menu closing; losing and regaining focus before it is gone must not cancel
  // the start.
  SetFocus(false);
  SetFocus(true);
  EXPECT_TRUE(RunUntil(Racing, 1));
}

TEST_F(Screens, CoinsAreShownAndKept) {
  Launch();
  EXPECT_EQ(TextOf("Balance"), "0");
  // A daily try costs 500, so 499 is one short. After the restart a single coin makes up the
  // price, and buying leaves exactly 0.
  CoinsController::Instance()->AddCoins(499);

  RunSeconds(.3);
  EXPECT_EQ(TextOf("CoinGain/Amount"), "+499");
  EXPECT_FALSE(CoinsController::Instance()->IsEnoughToBuyDailyTry());

  Launch();
  EXPECT_EQ(TextOf("Balance"), "499");
  CoinsController& wallet = *CoinsController::Instance();
  wallet.AddCoins(1);
  EXPECT_TRUE(wallet.IsEnoughToBuyDailyTry());
  wallet.BuyDailyTry();
  EXPECT_EQ(TextOf("Balance"), "0");
  // Twice the highest int is past the range; the balance has to stay positive rather than wrap
  // round below zero.
  for (int i = 0; i < 2; ++i) wallet.AddCoins(std::numeric_limits<int>::max());
  EXPECT_GT(wallet.GetCurrentCoins(), 0);
}

TEST_F(Screens, SettingsApplyAtOnceAndAfterARestart) {
  namespace haptics = Velkor::Services::GameTools::FeedbackHaptic;
  const auto buzzes = [] {
    // The flag is shared because the provider stays registered after this function has returned. A
    // new call replaces it and starts from false.
    const auto buzzed = std::make_shared<bool>();
    engine::NativeBridge::Provide("vibrator", "vibrate", [buzzed](const auto&) { return *buzzed = true; });
    haptics::FeedbackHapticHandler::Trigger(haptics::FeedbackHapticType::ImpactHeavy);
    return *buzzed;
  };
  LaunchAt(6);
  EXPECT_TRUE(buzzes());
  for (const char* name : {"SettingsButton", "settings.sound", "settings.haptics", "settings.language"})
    TapOn(name);
  EXPECT_EQ(TextOf("Settings/Title"), "RÉGLAGES");
  EXPECT_EQ(engine::Audio::masterVolume(), 0);
  // A tap outside the card closes the settings, and must not start a race as it would on the bare
  // menu.
  Tap({5, 5});
  RunSeconds(1);
  EXPECT_FALSE(IsShown("Settings/Card") || Racing());

  Launch();
  EXPECT_EQ(engine::Audio::masterVolume(), 0);
  EXPECT_FALSE(buzzes());
  EXPECT_EQ(TextOf("ShopButton"), "BOUTIQUE");
  // Switches sound and language back but leaves the haptics off; one step leads from French to
  // English again.
  for (const char* name : {"SettingsButton", "settings.sound", "settings.language", "CloseSettings"})
    TapOn(name);
  EXPECT_EQ(engine::Audio::masterVolume(), 1);
  EXPECT_EQ(TextOf("ShopButton"), "SHOP");
}

TEST_F(Screens, SettingsLeadToTheLegalPagesAndOfferNoConsentWhereNoneIsAsked) {
  for (auto [line, page] :
       {std::pair{"settings.policy", "PrivacyPolicy"}, {"settings.agreement", "UserAgreement"}}) {
    Launch();
    TapOn("SettingsButton");
    TapOn(line);
    RunSeconds(.5);
    EXPECT_TRUE(IsShown(page));
    EXPECT_FALSE(IsShown("settings.consent"));
  }
}

TEST_F(Screens, TheBackKeyPausesOnlyARaceAndOffersToQuit) {
  LaunchAt(6);
  PressBack();
  EXPECT_EQ(Time::scale(), 1);
  TapOn("ExitDialog/common.no");
  RunSeconds(1);
  EXPECT_FALSE(Racing());

  // The back key comes while the menu is still closing, so the race begins with the dialog already
  // up and time has to stand still from its start.
  Tap(kOpenSky);
  PressBack();
  EXPECT_TRUE(Racing());
  EXPECT_EQ(Time::scale(), 0) << "the race began under the dialog";
  TapOn("ExitDialog/common.no");
  EXPECT_EQ(Time::scale(), 1);

  PressBack();
  TapOn("ExitDialog/common.yes");
  EXPECT_TRUE(engine::Engine::Current().quitting());
}

// A finish stops time itself. Answering No usually sets time going again, but here it has to
// return to the stopped state it found.
TEST_F(Screens, AfterAFinishNoLeavesTimeStoppedWhateverIsOnScreen) {
  LaunchAt(0);
  StartRace();
  ASSERT_TRUE(RunUntil([&] { return !Racing(); }, 60));
  PressBack();
  EXPECT_FALSE(IsShown("ExitDialog")) << "not in the finish's first two seconds";
  // Together with the .6 seconds in PressBack this makes 2.1, just past the two seconds in which
  // the key is ignored.
  RunSeconds(1.5);
  for (bool endPanelUp : {true, false}) {
    // The second round takes the end panel away first, so the result cannot depend on the panel
    // being up.
    if (!endPanelUp) Find<UiController>().CloseEndGame();
    PressBack();
    TapOn("ExitDialog/common.no");
    EXPECT_EQ(Time::scale(), 0);
  }
}

TEST_F(Screens, AHeldBackKeyOpensTheDialogAgainAfterHalfASecond) {
  Launch();
  // Sends the press without a release, so the key stays held through the rest of the test.
  host().Send({.kind = engine::HostEvent::Kind::KeyPressed, .key = Key::Escape});
  RunFrames();
  auto& dialog = Find<ExitGameController>();
  dialog.ClickNo();
  // Half a second is bracketed: after .45 the dialog is still closed, after .55 it is open again.
  RunSeconds(.45);
  EXPECT_FALSE(dialog.IsActive);
  RunSeconds(.1);
  EXPECT_TRUE(dialog.IsActive);
}

TEST_F(Screens, TheConsentTestSceneLogsWhatTheServiceDoes) {
  // The zone has to be set before the launch.
  host().deviceInfo.timeZone = "Europe/Paris";
  Launch("ConsentTest");
  TapOn("consent.accept_all", 1);
  EXPECT_EQ(CountLogged("GDPR ConsentChanged: ADS old : UNKNOWN new ACCEPTED"), 1);
  EXPECT_EQ(CountLogged("GDPR PopUp Closed"), 1);

  TapOn("Show the pop-up");
  EXPECT_EQ(CountLogged("GDPR PopUp Shown : main forced True provider "), 1);
}

}  // namespace
}  // namespace game
