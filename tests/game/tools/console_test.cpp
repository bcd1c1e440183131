/*
 * Checks who may open the developer console and what its commands do to a running game. The gate
 * tests vary the build, the install source, the account and the command line, which have to be set
 * before the launch that reads them, except for logins, which act at once. The command tests start
 * as staff and work the console as a person would, by tapping the log button, choosing a command,
 * filling its rows and executing it. They then read the wallet, the shop, the clock or the runner
 * to see the effect.
 */
#include "engine/console/console.h"

#include "app/command_line.h"
#include "engine/core/time.h"
#include "engine/ui/probe.h"
#include "game/flow/coins_controller.h"
#include "game/flow/game_controller.h"
#include "game/race/player_controller.h"
#include "game/race/runner/player_behaviour.h"
#include "game/tools/console/console_displayer.h"
#include "game/tools/console/environment_checker.h"
#include "kits/shop/shop_controller.h"
#include "sdk/core/edition.h"
#include "tests/game/game_test.h"
#include "tools/driver/game_driver.h"

namespace game {
namespace {

using engine::Scenes;
using engine::Time;
using engine::console::Console;
using engine::console::Node;
using engine::ui::IsShown;
using engine::ui::TapWidget;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Velkor::Orvan::Shop::ShopController;
using enum Velkor::Orvan::Shop::ShopItemStatus;

// Gives the tests a vector to build from a braced list, also inside the lambdas that expect a
// throw.
int FirstScene(std::vector<std::string_view> arguments) { return app::FirstScene(arguments); }

using StaffGate = GameTest;

TEST_F(StaffGate, APlayerGetsNoneOfIt) {
  Launch();
  Find<ConsoleDisplayer>().OpenConsole();
  Find<ConsoleDisplayer>().OnUserLoggedIn("stranger");
  // Tried again after the login, since logging in is what opens the console to a staff account.
  Find<ConsoleDisplayer>().OpenConsole();
  EXPECT_FALSE(Find<Console>().isOpen());
  EXPECT_TRUE(Find<Console>().commands().empty()) << "it has never woken";
  EXPECT_FALSE(Shown("Button Log") || Shown("Frame Rate") || Shown("EnvironmentCheckHolder"));
  EXPECT_EQ(FirstScene({}), 0);
  // The scene exists, so the refusal is about who asks and not about the name.
  EXPECT_THAT([] { FirstScene({"--scene", "Race"}); }, ThrowsMessage<std::exception>(HasSubstr("staff")));
}

TEST_F(StaffGate, ADebugBuildOrASettingMakesAStaffDevice) {
  // Each row holds the debug flag, the install source and whether the device counts as staff. A
  // store install is refused even in a debug build, and an adhoc one is let in without it; with
  // "auto" the debug build is enough.
  const std::tuple<bool, const char*, bool> cases[] = {
      {true, "auto", true}, {false, "adhoc", true}, {true, "store", false}, {false, "sideloaded", false}};
  for (const auto& [debugBuild, source, staff] : cases) {
    host().deviceInfo.debugBuild = debugBuild;
    // The doubled braces are how fmt writes a single one, so the file reads {"installSource":
    // "adhoc"} for the second row.
    WriteSettings(fmt::format(R"({{"installSource": "{}"}})", source));
    Launch("SoundTest");
    EXPECT_EQ(IsShown("Button Log"), staff) << source;
  }
}

TEST_F(StaffGate, AStaffAccountIsLetInUntilAnotherLogsIn) {
  WriteSettings(R"({"staffAccounts": ["ana"]})");
  Launch("SoundTest");
  Find<ConsoleDisplayer>().OnUserLoggedIn("ana");
  TapWidget(*this, "Button Log");
  EXPECT_TRUE(Find<Console>().isOpen());
  // The console is left open on purpose: the next login has to close it as well as take the button
  // away.
  Find<ConsoleDisplayer>().OnUserLoggedIn("guest");
  EXPECT_FALSE(Find<Console>().isOpen() || Shown("Button Log"));
}

TEST_F(StaffGate, StaffStartInAnyScene) {
  host().deviceInfo.debugBuild = true;
  // What the demo scenes are refused, which they log.
  AllowError("IAPManagerNot initialized");
  AllowError("OFFLINE SELECTED");
  Launch("SoundTest");
  for (const std::string& name : Scenes::Names()) {
    // A fresh engine for each scene, so that nothing left by the one before can help or hinder its
    // start.
    StartEngine();
    app::SetUp();
    Scenes::Load(FirstScene({"--scene", name}));
    RunFrames(2);
    EXPECT_EQ(Scenes::ActiveRoot().name(), name);
  }
  // An unknown name is answered with the list of scenes, of which two neighbours are enough to
  // recognise it.
  EXPECT_THAT([] { FirstScene({"--scene", "Moon"}); },
              ThrowsMessage<std::exception>(HasSubstr("Race, SoundTest")));
  EXPECT_THAT([] { FirstScene({"--scene"}); }, ThrowsMessage<std::exception>(HasSubstr("Usage")));
}

TEST_F(StaffGate, TheStagingBackendIsAnnouncedUntilTapped) {
  // The edition is chosen before SetUp and the scene load, so both run against the staging
  // environment.
  sdk::Edition::Use(sdk::Edition(sdk::Edition::Players::Offline, "https", foundation::ENVIRONMENT::STAGE));
  app::SetUp();
  Scenes::Load("SoundTest");
  RunSeconds(0.9);
  // The warning is on its way in at 0.9 seconds and does not take taps yet. After the tap it is
  // gone within 1.1 seconds, and the checker's instance with it.
  EXPECT_FALSE(engine::ui::CanTap("StageWarning"));
  TapWidget(*this, "StageWarning");
  RunSeconds(1.1);
  EXPECT_FALSE(EnvironmentChecker::environmentCheckerBehaviour());
}

class Commands : public GameTest {
 protected:
  Commands() {
    // Makes the device staff, without which there is no log button to tap. The driver below is a
    // member, so it already exists when this body runs.
    host().deviceInfo.debugBuild = true;
    player.Start();
  }

  // Throws with the label instead of returning null, so a renamed row fails with its name and not
  // with a crash.
  Node& Row(std::string_view label) {
    if (Node* node = Find<Console>().view().root().Find(label)) return *node;
    throw std::runtime_error("No row " + std::string(label));
  }
  void Choose(std::string_view name) {
    TapWidget(*this, "Button Log");
    Find<Console>().toolbar().Find("Commands")->Press();
    Row(name).Press();
  }
  // A command without variables runs as soon as its row is pressed; one with variables waits for
  // Execute. Variables left out keep what an earlier run submitted. The five frames at the end
  // give the command time to act before the test looks.
  void Run(std::string_view name, const std::map<std::string, std::string>& variables = {}) {
    Choose(name);
    for (const auto& [variable, text] : variables) Row(variable).Submit(text);
    if (!variables.empty()) Row("Execute").Press();
    RunFrames(5);
  }

  driver::GameDriver player{*this};
};

TEST_F(Commands, GetCoinsTakesAnyAmount) {
  Run("Get Coins", {{"coinsToAdd", "250"}});
  Run("Get Coins", {{"coinsToAdd", "-300"}});
  // 250 - 300 = -50: the balance may go below zero here, as the command does not clamp it.
  EXPECT_EQ(CoinsController::Instance()->GetCurrentCoins(), -50);
  EXPECT_TRUE(GameController::Instance()->IsInMenu()) << "a tap on the log button starts no race";
}

TEST_F(Commands, TheShopsItemsAreSetUnlockedAndLocked) {
  ShopController& shop = ShopController::Instance();
  const auto fox = shop.GetItem("skin_fox");
  Run("Set Item", {{"itemId", "skin_fox"}, {"status", "Selected"}});
  EXPECT_EQ(Row("itemId").options.size(), shop.items.size());
  EXPECT_EQ(fox->status(), Selected);
  // Only the status is given, so the item is still skin_fox from the run before.
  Run("Set Item", {{"status", "Locked"}});
  EXPECT_EQ(fox->status(), Locked);
  Run("Set Item", {{"status", "Unlocked"}});
  EXPECT_TRUE(fox->status() == Unlocked && fox->IsNewlyUnlocked());
  // An unknown id has to pass without an error or a change.
  Run("Set Item", {{"itemId", "no such item"}});

  Run("Unlock All", {{"markItemsAsNew", "False"}});
  EXPECT_EQ(shop.CountUnlockedItems(), shop.items.size());
  // The one new item is the fox, marked when it was unlocked on its own; unlocking the rest with
  // "False" marks none.
  EXPECT_EQ(shop.GetNbNewItems(), 1);

  // Selecting trail_fire first shows that being selected does not spare an item: trail_breeze is
  // the trail that stays.
  shop.SelectItem("trail_fire");
  Run("Lock All");
  std::vector<std::string> kept;
  for (const auto& item : shop.items) {
    if (item->status() != Locked) kept.push_back(item->id);
  }
  EXPECT_THAT(kept, testing::ElementsAre("skin_dash", "trail_breeze", "tag_star"));
  EXPECT_TRUE(shop.items.front()->IsUnlocked());
}

TEST_F(Commands, ResetDataRestartsAFrozenSceneAndErasesNothing) {
  CoinsController::Instance()->AddCoins(70);
  player.Race(driver::Pilot::Steer);
  RunSeconds(1);
  // An assertion, because the test means nothing unless the race has left the clock nearly
  // stopped.
  ASSERT_LT(Time::scale(), 0.01f);
  // The reference turns false when its object is destroyed, which proves that the scene was really
  // loaded anew.
  const engine::Ref before(GameController::Instance());

  Run("Reset Data");
  EXPECT_FALSE(before);
  EXPECT_EQ(std::pair(Time::scale(), Time::step()), std::pair(1.f, Time::kDefaultStep));
  EXPECT_EQ(CoinsController::Instance()->GetCurrentCoins(), 70);
  EXPECT_EQ(GameController::Instance()->GetCurrentStage(), 1);
}

TEST_F(Commands, HideConsoleLeavesThePlayersScreen) {
  // The counter needs a second of frames before it has a rate to show.
  RunSeconds(1);
  EXPECT_EQ(engine::ui::TextOf("Frame Rate"), "60 fps");
  Run("Hide Console");
  EXPECT_FALSE(Shown("Button Log") || Shown("Frame Rate") || Find<Console>().isOpen());
}

TEST_F(Commands, DoNothingInASceneWithoutAWalletOrAShop) {
  // Replaces the game scene that the fixture started with one that has neither wallet nor shop.
  Launch("SoundTest");
  Run("Get Coins", {{"coinsToAdd", "5"}});
  Run("Set Item", {{"itemId", "skin_fox"}});
  Run("Unlock All", {{"markItemsAsNew", "True"}});
  Run("Lock All");
  // The commands must not bring a shop into being just by asking for one.
  EXPECT_EQ(ShopController::Existing(), nullptr);
}

TEST_F(Commands, TheInspectorEditsTheSpeedOfARunnerInMidRace) {
  PlayerBehaviour& runner = Find<PlayerController>().player();
  GameController::Instance()->LaunchGame();
  RunSeconds(1.5);
  Choose("Inspect Game Object");
  Row("Search").Submit("PlayerBehaviour");
  // The last child of the root holds the search results, and its first child is the runner that
  // was found.
  Find<Console>().view().root().children.back().children.front().Press();

  Row("_currentSpeed").Submit("2");
  // Lets the new speed take hold before the measuring starts. At speed 2, half a second should
  // then cover 1 unit, within 0.3.
  RunSeconds(0.1);
  const float from = runner.GetZPosition();
  RunSeconds(0.5);
  EXPECT_NEAR(runner.GetZPosition() - from, 1, 0.3);
}

}  // namespace
}  // namespace game
