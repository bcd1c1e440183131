/*
 * Acts out a long-term player on one save. PlayRace is the whole cycle: errands that are due by
 * the race count, a daily or classic race, the way back to a menu, then checks of the state and
 * the log, so that a fault shows in the race that it came up in. Choices come from one seeded
 * dice, so a roll added or left out changes the rest of the career.
 */
#include "tools/driver/career.h"

#include "engine/ui/probe.h"
#include "game/flow/game_controller.h"
#include "game/meta/shop/sub_shop_controller.h"
#include "tools/driver/on_screen.h"
#include "tools/driver/soundness.h"

namespace driver {
namespace {

using engine::Vec2;
using engine::ui::TapWidget;

constexpr int kRacesBetweenShopVisits = 4;
constexpr int kRacesBetweenSettingsVisits = 9;
constexpr int kRacesInADay = 10;
constexpr int kDailyTries = 3;
constexpr int kRacesToACarelessOne = 6;
constexpr int kPagesInATab = 3;

// In seconds.
constexpr double kGlance = .6;
constexpr double kRandomUnlock = 4;
constexpr double kNight = 8 * 3600;

// Opening the chests for an ad each time would never let three keys add up.
constexpr std::array kOffers{"RewardedChestRoom", "free_item.get", "chest_room.more_keys", "GoToDaily"};
// Drops the first entry, so RewardedChestRoom must stay at the head of kOffers.
constexpr std::span kUsualOffers = std::span(kOffers).subspan<1>();
constexpr std::array kRetries{"DailyEndPanel/RetryForCoins", "DailyEndPanel/RetryForAd"};

bool InDailyMode() { return game::GameController::Instance()->IsDailyModeActive(); }

}  // namespace

Career::Career(engine::ScriptedRun& run, GameDriver& game, std::uint64_t seed)
    : _run(run), _game(game), _dice(seed) {
  _game.Boot();
  _game.ReachMenu();
  _game.Wait(kGlance);
  _game.ReachMenu();
}

RaceReport Career::PlayRace(Pilot pilot) {
  // Counted before the errands, so the first race is number 1 and has none: the shop is due at 4,
  // 8 and 12, the settings at 9 and 18, a new day at 10 and 20.
  ++_races;
  RunErrands();
  if (OneIn(kRacesToACarelessOne)) pilot = Pilot::Idle;
  const RaceReport report = LaunchDailyRace() ? _game.FinishRace(pilot) : _game.Race(pilot);
  LeaveRace();
  CheckSoundness();
  _game.CheckAndClearLog();
  return report;
}

void Career::RunErrands() {
  if (_races % kRacesInADay == 0) SleepOverMidnight();
  if (_races % kRacesBetweenShopVisits == 0) VisitShop();
  if (_races % kRacesBetweenSettingsVisits == 0) VisitSettings();
}

void Career::VisitShop() {
  if (!_game.TapIfAble("ShopButton")) return;
  const Vec2 window = _run.host().window;
  for (const char* tab : {"Skins Tab", "Trails Tab", "Tags Tab"}) {
    TapWidget(_run, tab);
    for (const float turn : {-1.f, 1.f}) {
      // Turn -1 drags from .8 to .2 of the window's width, and turn 1 drags back. With one page to
      // a drag, a tab is browsed as pages 1, 2, 3 and 2.
      for (int page = 1; page < kPagesInATab; ++page) {
        BrowseShopPage();
        _run.Drag(window * Vec2(.5f - .3f * turn, .4f), window * Vec2(.5f + .3f * turn, .4f));
      }
    }
  }
  _game.ReachMenu();
}

void Career::BrowseShopPage() {
  _game.Wait(kGlance);
  // The dice are rolled only when the unlock cannot be bought.
  if (_game.TapIfAble("RandomUnlock/Buy") || (OneIn(4) && _game.TapIfAble("RandomUnlock/Watch"))) {
    _game.WatchAd();
    _game.Wait(kRandomUnlock);
  }
  std::vector<Target> cells = ControlsInReach();
  // Keeps the controls that are named after an item of the shop, which leaves out the rest of the
  // screen's buttons.
  std::erase_if(
      cells, [](const Target& target) { return !game::SubShopController::Instance().GetItem(target.name); });
  if (!cells.empty()) _run.Tap(cells[_dice.Next(static_cast<int>(cells.size()))].centre);
}

void Career::VisitSettings() {
  TapWidget(_run, "SettingsButton");
  for (const char* line : {"settings.sound", "settings.haptics", "settings.language"}) TapWidget(_run, line);
  TapWidget(_run, OneIn(2) ? "settings.policy" : "settings.agreement");
  TapWidget(_run, "common.ok");
  _game.Wait(kGlance);
  if (_game.TapIfAble("settings.consent")) _game.Wait(kGlance);
  _game.ReachMenu();
}

void Career::SleepOverMidnight() {
  _run.SetFocus(false);
  // At 21:00 this skips 3 + 8 hours, to 08:00 the next day, with the game out of focus meanwhile.
  _run.host().Advance(_game.SecondsToMidnight() + kNight);
  _run.SetFocus(true);
  _game.Wait(2 * GameDriver::kChangeOfScenery);
  _dailyTriesToday = 0;
}

bool Career::LaunchDailyRace() {
  // The first race is a classic one, so that even the shortest careers get on.
  const bool wanted = _races > 1 && _dailyTriesToday < kDailyTries;
  // In daily mode the game stands at the daily menu already, so DailyButton is not looked for.
  if (wanted && (InDailyMode() || _game.TapIfAble("DailyButton"))) {
    _game.Wait(GameDriver::kChangeOfScenery);
    if (_game.TapIfAble("RetryForCoins") || _game.TapIfAble("RetryForAd")) _game.WatchAd();
    TapWidget(_run, "PlayDaily");
    ++_dailyTriesToday;
    return true;
  }
  _game.ReachClassicMenu();
  return false;
}

void Career::LeaveRace() {
  if (InDailyMode() && _dailyTriesToday < kDailyTries && OneIn(2)) {
    _game.ReachMenu(kRetries);
  } else {
    _game.ReachMenu(OneIn(5) ? std::span<const char* const>(kOffers) : kUsualOffers);
  }
  _game.Wait(kGlance);
}

}  // namespace driver
