/*
 * Drives the real game from launch to menu to finish line by running frames and tapping named
 * widgets. The application is started on the run's data folder, screens are cleared until the menu
 * is free, and a race is steered or left idle until the game says it is over. Loops that wait on
 * the game are bounded by a Deadline on the host's clock, so a stuck screen ends in an exception
 * and not in an endless loop.
 */
#include "tools/driver/game_driver.h"

#include <fmt/format.h>

#include "app/application.h"
#include "app/command_line.h"
#include "engine/scene/scenes.h"
#include "engine/ui/probe.h"
#include "foundation/cache/data_cache.h"
#include "game/daily/daily_race_controller.h"
#include "game/flow/game_controller.h"
#include "game/race/player_controller.h"
#include "tools/driver/race_watcher.h"

namespace driver {
namespace {

using game::GameController;

// In seconds of the host's time.
constexpr double kLongestWayToMenu = 60;
constexpr double kLongestLaunch = 3;
constexpr double kLongestRace = 180;
constexpr double kLongestAd = 10;
/// For a screen to open, or to finish closing.
constexpr double kSettling = 0.5;

/// The buttons that lead back to the menu, the topmost screens' first.
constexpr std::array kWaysOn{"RewardedCard/Close",
                             "common.ok",
                             "ExitDialog/common.no",
                             "consent.accept_all",
                             "consent.choose",
                             "consent.save",
                             "ConsentSaved/common.continue",
                             "CloseSettings",
                             "new_item.close",
                             "free_item.no_thanks",
                             "chest_room.no_thanks",
                             "chest_room.leave",
                             "ChestTile/Chest",
                             "ShopScreen/Back",
                             "OpenChestRoom",
                             "Later",
                             "NoThanks",
                             "Continue"};

constexpr std::array kExpectedErrors{"YOU HAVE NO PROVIDER BRIDGE IMPORTED", "OFFLINE SELECTED",
                                     "SETUP NO INTERNET", "No random weight for this set of keys"};

GameController& Game() { return *engine::Ref(GameController::Instance()); }

// Asks whether a button is shown, not whether it can be tapped, so a screen whose button is still
// disabled or covered keeps the menu from counting as reached.
bool InTheWay() { return std::ranges::any_of(kWaysOn, engine::ui::IsShown); }

// Bounds a loop by the host's time: the first Check made after the given seconds, counted from
// construction or the last Renew, throws the failure text. It does nothing by itself, so the loop
// must both call Check and run frames.
class Deadline {
 public:
  Deadline(engine::Host& host, double seconds, const char* failure)
      : _host(host), _seconds(seconds), _failure(failure) {}

  void Renew() { _start = _host.MonotonicSeconds(); }
  void Check() const {
    if (_host.MonotonicSeconds() > _start + _seconds) throw std::runtime_error(_failure);
  }

 private:
  // The initialiser of _start reads _host, so _host must stay declared before it.
  engine::Host& _host;
  double _start = _host.MonotonicSeconds();
  double _seconds;
  const char* _failure;
};

}  // namespace

void GameDriver::StartApplication() {
  _run.host().applicationInfo = app::Identity();
  _run.StartEngine();
  app::SetUp();
}

void GameDriver::Boot(std::string_view scene) {
  StartApplication();
  engine::Scenes::Load(scene.empty() ? 0 : app::FirstScene(std::array{std::string_view("--scene"), scene}));
}

void GameDriver::Start() {
  StartApplication();
  engine::Scenes::Load(app::kRaceScene);
  Wait(kSettling);
  ReachMenu();
}

// The stage has to be stored before the race scene loads, so the engine is started once just to
// store it, and Start then launches the application on the same data folder.
void GameDriver::StartAt(int stage) {
  _run.StartEngine();
  Velkor::DataCache::CacheValue(GameController::kStageKey, stage);
  Start();
}

void GameDriver::ReachMenu(std::span<const char* const> offers) {
  Deadline deadline(_run.host(), kLongestWayToMenu, "The menu did not come up");
  while (!AtMenu()) {
    deadline.Check();
    // Makes one tap at most in a turn, offers first. A race is played only when nothing could be
    // tapped and no way on is even shown. The deadline is renewed after it, as a race may take 180
    // seconds and the whole way is allowed 60.
    if (TapFirst(offers)) {
      WatchAd();
    } else if (!TapFirst(kWaysOn) && GameController::Instance() && Game().IsInGame() && !InTheWay()) {
      FinishRace(Pilot::Steer);
      deadline.Renew();
    }
    Wait(kSettling);
  }
}

void GameDriver::ReachClassicMenu() {
  ReachMenu();
  WaitForScenery();
  if (TapIfAble("ClassicButton")) WaitForScenery();
}

void GameDriver::WaitForScenery() {
  const Deadline deadline(_run.host(), 2 * kChangeOfScenery, "The scenery did not come to rest");
  for (; Game()._dailyRaceController->IsChangingScenery(); RunFrame()) deadline.Check();
}

bool GameDriver::TapIfAble(std::string_view name) {
  if (!engine::ui::CanTap(name)) return false;
  engine::ui::TapWidget(_run, name);
  return true;
}

bool GameDriver::TapFirst(std::span<const char* const> names) {
  // Stops at the first name that could be tapped, so the order of the list is its priority.
  return std::ranges::any_of(names, [this](const char* name) { return TapIfAble(name); });
}

void GameDriver::WatchAd() {
  const Deadline deadline(_run.host(), kLongestAd, "The ad did not end");
  // Waits before it looks, since the card of an ad just tapped may not be up yet.
  do {
    deadline.Check();
    Wait(kSettling);
  } while (engine::ui::IsShown("RewardedCard"));
}

RaceReport GameDriver::Race(Pilot pilot) {
  _run.Tap(FreePoint());
  return FinishRace(pilot);
}

RaceReport GameDriver::FinishRace(Pilot pilot) {
  for (const Deadline deadline(_run.host(), kLongestLaunch, "The race did not start"); !Game().IsInGame();) {
    deadline.Check();
    RunFrame();
  }

  const game::PlayerController& manager = *Game()._playerController;
  RaceWatcher watcher(manager);
  LineFollower finger(_run, manager.player(), FreePoint());
  if (pilot == Pilot::Steer) _run.Press(FreePoint());
  for (const Deadline deadline(_run.host(), kLongestRace, "The race did not end"); Game().IsInGame();) {
    deadline.Check();
    // These frames do not go through RunFrame, so OnFrame is raised by hand below, once the
    // watcher has seen the frame.
    pilot == Pilot::Steer ? finger.SteerFrame() : _run.RunFrames();
    watcher.Watch();
    OnFrame.Invoke();
  }

  RaceReport report = watcher.Report();
  if (pilot == Pilot::Steer) _run.Release();
  return report;
}

void GameDriver::Wait(double realSeconds) {
  for (auto frames = std::lround(realSeconds / engine::ScriptedRun::kFrameSeconds); frames > 0; --frames)
    RunFrame();
}

double GameDriver::SecondsToMidnight() const {
  const engine::ScriptedHost& host = _run.host();
  // At 23:00 local time, 82,800 seconds into the day, this gives 3,600. At midnight exactly it
  // gives a full day, not 0.
  return kSecondsPerDay -
         std::fmod(host.utcSeconds + static_cast<double>(host.localOffsetMilliseconds) / 1000,
                   kSecondsPerDay);
}

std::vector<std::string> GameDriver::UnexpectedErrors() const {
  std::vector<std::string> errors;
  for (const engine::LogLine& line : _run.host().log) {
    const auto mentioned = [&](const char* text) { return line.text.find(text) != std::string::npos; };
    // An expected error may stand anywhere in a line, but an allowed line must match whole:
    // allowing "A" does not let through every error with an A in it.
    if (line.level >= engine::LogLevel::Error && std::ranges::none_of(kExpectedErrors, mentioned) &&
        std::ranges::count(_allowedLines, line.text) == 0)
      errors.push_back(line.text);
  }
  return errors;
}

void GameDriver::CheckAndClearLog() {
  const std::vector<std::string> errors = UnexpectedErrors();
  // Cleared before the throw, so that the same errors are not reported again when the end of the
  // run reads the log.
  _run.host().log.clear();
  if (!errors.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
}

void GameDriver::RunFrame() {
  _run.RunFrames();
  OnFrame.Invoke();
}

bool GameDriver::AtMenu() const { return GameController::Instance() && Game().IsInMenu() && !InTheWay(); }

engine::Vec2 GameDriver::FreePoint() const { return engine::Vec2(_run.host().window) / 2.f; }

}  // namespace driver
