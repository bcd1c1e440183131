#include "tools/driver/game_driver.h"

#include "app/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/probe.h"
#include "foundation/cache/data_cache.h"
#include "game/flow/game_controller.h"
#include "game/race/player_controller.h"
#include "tools/driver/race_watcher.h"

namespace driver {
namespace {

using game::GameController;

// In seconds of the host's time.
constexpr double kLongestWayToMenu = 20;
constexpr double kLongestLaunch = 3;
constexpr double kLongestRace = 180;
/// For a screen to open, or to finish closing.
constexpr double kSettling = 0.5;

/// The buttons that lead back to the menu, the topmost screens' first.
constexpr std::array kWaysOn{"new_item.close",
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

/// Unless it has been set up otherwise, the host asks no server for the time, and nobody for consent.
void PrepareHost(engine::ScriptedHost& host) {
  host.applicationInfo = app::Identity();
  if (host.deviceInfo.timeZone.empty()) host.deviceInfo.timeZone = "America/New_York";
  const std::filesystem::path settings = host.dataFolder() / "settings.json";
  if (!exists(settings)) engine::WriteFile(settings, R"({"timeServer": ""})");
}

class Deadline {
 public:
  Deadline(engine::Host& host, double seconds, const char* failure)
      : _host(host), _limit(host.MonotonicSeconds() + seconds), _failure(failure) {}

  void Check() const {
    if (_host.MonotonicSeconds() > _limit) throw std::runtime_error(_failure);
  }

 private:
  engine::Host& _host;
  double _limit;
  const char* _failure;
};

}  // namespace

void GameDriver::Start() {
  PrepareHost(_run.host());
  _run.StartEngine();
  app::SetUp();
  engine::Scenes::Load(app::kRaceScene);
  Wait(kSettling);
  ReachMenu();
}

void GameDriver::StartAt(int stage) {
  _run.StartEngine();
  Velkor::DataCache::CacheValue(GameController::kStageKey, stage);
  Start();
}

void GameDriver::ReachMenu() {
  const Deadline deadline(_run.host(), kLongestWayToMenu, "The menu did not come up");
  while (!AtMenu()) {
    deadline.Check();
    const auto way = std::ranges::find_if(kWaysOn, engine::ui::CanTap);
    if (way != kWaysOn.end()) engine::ui::TapWidget(_run, *way);
    Wait(kSettling);
  }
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

std::vector<std::string> GameDriver::UnexpectedErrors() const {
  std::vector<std::string> errors;
  for (const engine::LogLine& line : _run.host().log) {
    const auto mentioned = [&](const char* text) { return line.text.find(text) != std::string::npos; };
    if (line.level >= engine::LogLevel::Error && std::ranges::none_of(kExpectedErrors, mentioned))
      errors.push_back(line.text);
  }
  return errors;
}

void GameDriver::RunFrame() {
  _run.RunFrames();
  OnFrame.Invoke();
}

bool GameDriver::AtMenu() const {
  return !Game().IsInGame() && !Game().IsFinished() && std::ranges::none_of(kWaysOn, engine::ui::IsShown);
}

engine::Vec2 GameDriver::FreePoint() const { return engine::Vec2(_run.host().window) / 2.f; }

}  // namespace driver
