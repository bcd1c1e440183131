/*
 * Drives the game into the first frames of a change from one screen to another, disturbs it there,
 * and checks that another race can still be started. Changes describes each case as a stage and a
 * list of steps; SetUp plays them through Take and stops three frames after the last, and the test
 * body then brings the disturbance. Reload inherits all this for a reload of the scene, over a
 * chosen subset of the changes.
 */
#include <set>

#include "desktop/native/rewarded_card.h"
#include "engine/ui/probe.h"
#include "foundation/cache/data_cache.h"
#include "game/flow/game_controller.h"
#include "tests/game/game_test.h"
#include "tools/driver/game_driver.h"
#include "tools/driver/soundness.h"

// What a monkey seldom hits: something happening within the few frames in which one screen gives way to
// another.
namespace {

using game::GameController;

constexpr int kCoins = 2000;

// Steps that are no buttons.
constexpr std::string_view kTap = "(tap)", kFinish = "(finish)", kRest = "(rest)", kAdEnd = "(ad's end)";

/// The last step sets the change going.
struct Change {
  const char* name;
  int stage;
  // Views of string literals, which stay valid however often the lists are copied.
  std::vector<std::string_view> steps;
};

// GoogleTest finds this by its name and argument type, and prints the change's name where a
// parameter is reported instead of its raw bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

std::vector<Change> Changes() {
  // Takes the first list by value, so a shared beginning such as the offer can be extended again
  // and again without being changed itself.
  const auto then = [](std::vector<std::string_view> steps, std::initializer_list<std::string_view> more) {
    steps.insert(steps.end(), more);
    return steps;
  };
  const auto chests = then({kTap, kFinish}, {"RewardedChestRoom", kAdEnd});
  // There is a rest between the chests but none after the third, so LastKey stops while that last
  // opening is still under way.
  const auto keysSpent =
      then(chests, {"ChestTile/Chest", kRest, "ChestTile/Chest", kRest, "ChestTile/Chest"});
  const auto offer = then({kTap, kFinish}, {"Continue"});
  const auto daily = then({"DailyButton", kRest}, {"PlayDaily", kFinish});
  // The stage decides where the same offer steps lead: from 6 to the menu, from 5 to the free
  // item, from 4 to the invitation to the daily race.
  return {{"Launch", 6, {kTap}},
          {"Finish", 6, {kTap, kFinish}},
          {"EndToMenu", 6, offer},
          {"SettingsOpen", 6, {"SettingsButton"}},
          {"SettingsClose", 6, {"SettingsButton", "CloseSettings"}},
          {"ShopOpens", 6, {"ShopButton"}},
          {"ShopCloses", 6, {"ShopButton", "ShopScreen/Back"}},
          {"Purchase", 6, {"ShopButton", "RandomUnlock/Buy"}},
          {"AdOpens", 6, {kTap, kFinish, "RewardedChestRoom"}},
          {"AdToChests", 6, chests},
          {"LastKey", 6, keysSpent},
          {"AdToKeys", 6, then(keysSpent, {"chest_room.more_keys", kAdEnd})},
          {"ChestsClose", 6, then(keysSpent, {"chest_room.no_thanks"})},
          {"EndToFreeItem", 5, offer},
          {"FreeItemRefused", 5, then(offer, {"free_item.no_thanks"})},
          {"FreeItemToShop", 5, then(offer, {"free_item.get", kAdEnd})},
          {"EndToInvitation", 4, offer},
          {"InvitationRefused", 4, then(offer, {"Later"})},
          {"InvitationToDaily", 4, then(offer, {"GoToDaily"})},
          {"IntoTown", 6, {"DailyButton"}},
          {"OutOfTown", 6, {"DailyButton", kRest, "ClassicButton"}},
          {"DailyLaunch", 6, {"DailyButton", kRest, "PlayDaily"}},
          {"DailyFinish", 6, daily},
          {"DailyToShop", 6, then(daily, {"NoThanks"})},
          {"RetryBought", 6, then(daily, {"RetryForCoins"})},
          {"RetryWatched", 6, then(daily, {"RetryForAd", kAdEnd})}};
}

class Interruption : public GameTest, public testing::WithParamInterface<Change> {
 protected:
  /// Leaves the game a few frames into the change.
  void SetUp() override {
    // Stored before the start, so the game that StartAt brings up finds coins to spend on the
    // purchase and the retry.
    Velkor::DataCache::CacheValue("SaveCurrentCoins", kCoins);
    _game.StartAt(GetParam().stage);
    for (const std::string_view step : GetParam().steps) Take(step);
    RunFrames(3);
  }

  // Steps in parentheses are matched first; whatever is left is taken for the name of a widget. A
  // misspelt special step would therefore be looked for on screen.
  void Take(std::string_view step) {
    if (step == kTap) {
      Tap(engine::Vec2(host().window) / 2.f);
    } else if (step == kFinish) {
      _game.FinishRace(driver::Pilot::Steer);
    } else if (step == kRest) {
      RunSeconds(driver::GameDriver::kChangeOfScenery);
    } else if (step == kAdEnd) {
      RunSeconds(desktop::kRewardedCardSeconds);
    } else {
      engine::ui::TapWidget(*this, step);
    }
  }

  void ExpectAnotherRaceCanStart() {
    // Goes frame by frame and checks after each one, so a fault that lasts for a single frame is
    // caught as well.
    for (int frame = 0; frame < 90; ++frame) {
      RunFrames();
      driver::CheckSoundness();
    }
    _game.ReachClassicMenu();
    driver::CheckSoundness();
    Take(kTap);
    EXPECT_TRUE(RunUntil([] { return GameController::Instance()->IsInGame(); }, 1));
    driver::CheckSoundness();
  }

  driver::GameDriver _game{*this};
};

TEST_P(Interruption, ByFocusMidnightATapAndEscape) {
  SetFocus(false);
  // Midnight passes while the game is out of focus: the clock jumps to one second beyond it, and
  // the game learns of the new day as it comes back.
  host().Advance(_game.SecondsToMidnight() + 1);
  SetFocus(true);
  Take(kTap);
  TapKey(engine::Key::Escape);
  ExpectAnotherRaceCanStart();
}

/// Those in which something that outlives the scene is waiting to call into it, or time stands still.
std::vector<Change> ChangesWithLooseEnds() {
  const std::set<std::string_view> names{"Finish",         "Purchase", "AdOpens",
                                         "FreeItemToShop", "IntoTown", "DailyToShop"};
  std::vector<Change> changes = Changes();
  // A name in the set that matches no change is silently ignored, so renaming an entry in Changes
  // has to be repeated here or its reload test disappears.
  std::erase_if(changes, [&](const Change& change) { return !names.contains(change.name); });
  return changes;
}

// A suite of its own, so that it can be instantiated with the shorter list and does not run for
// each change.
class Reload : public Interruption {};

TEST_P(Reload, LeavesNothingOfTheOldSceneBehind) {
  GameController::Instance()->ReloadScene();
  ExpectAnotherRaceCanStart();
}

INSTANTIATE_TEST_SUITE_P(OfEachChange, Interruption, testing::ValuesIn(Changes()));
INSTANTIATE_TEST_SUITE_P(DuringAChange, Reload, testing::ValuesIn(ChangesWithLooseEnds()));

}  // namespace
