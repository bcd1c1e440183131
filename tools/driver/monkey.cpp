#include "tools/driver/monkey.h"

#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/console/console.h"
#include "engine/host/input.h"
#include "engine/scene/scenes.h"
#include "game/flow/game_controller.h"
#include "game/tools/console/console_displayer.h"
#include "tools/driver/on_screen.h"
#include "tools/driver/soundness.h"

namespace driver {
namespace {

using engine::Engine;
using engine::Vec2;
using game::GameController;
using enum engine::HostEvent::Kind;

constexpr int kEventsBetweenChecks = 250;
constexpr std::size_t kEventsRemembered = 30;
constexpr engine::IVec2 kUsualWindow{540, 960};
constexpr auto kWindows = std::to_array<engine::IVec2>({kUsualWindow,
                                                        kUsualWindow,
                                                        kUsualWindow,
                                                        {360, 640},
                                                        {1080, 1920},
                                                        {1600, 900},
                                                        {270, 1000},
                                                        {1, 1},
                                                        {900, 3}});
constexpr int kSmallestPlayable = 270;

struct Span {
  int weight;
  int mostFrames;
};
/// Mostly within a screen's opening or closing; sometimes long enough to see an ad out.
constexpr std::array<Span, 4> kPauses{{{30, 0}, {35, 15}, {25, 60}, {10, 300}}};
/// In a race and in the boot scenes, or these would use up most of the events.
constexpr int kMostFramesOfALull = 600;

template <class Row>
const Row& Draw(std::span<const Row> rows, engine::RandomGenerator& dice) {
  int total = 0;
  for (const Row& row : rows) total += row.weight;
  int left = dice.Next(total);
  return *std::ranges::find_if(rows, [&](const Row& row) { return (left -= row.weight) < 0; });
}

/// Those of the scene, less the button that opens the console, which every scene of a staff device has.
bool SceneOffersAControl() {
  const std::vector<Target> targets = ControlsInReach();
  return std::ranges::any_of(
      targets, [](const Target& target) { return target.name != game::InGameConsoleAutoSetup::kLogButton; });
}

bool Racing() {
  const auto* game = GameController::Instance();
  return game && game->IsInGame() && engine::Time::scale() > 0;
}

}  // namespace

Monkey::Tally Monkey::Play(int events) {
  int event = 0;
  try {
    _game.Boot(_scene);
    CheckStore(_run.host().dataFolder(), false);
    if (!_scene.empty()) {
      _run.RunFrames();
      _sceneHasControls = SceneOffersAControl();
    }
    if (_journal) _journal->Record({});
    while (event < events) {
      ++event;
      DoSomething();
      Pause();
      Check();
      if (event % kEventsBetweenChecks == 0 || event == events) CheckWayBack();
    }
  } catch (const std::exception& fault) {
    throw std::runtime_error(
        fmt::format("{}\nat event {}, after\n  {}", fault.what(), event, fmt::join(_lastEvents, "\n  ")));
  }
  return _tally;
}

void Monkey::DoSomething() {
  struct Deed {
    int weight;
    void (Monkey::*act)();
  };
  // Typing is last, and only for the scenes, so that a seed plays the game as it always has.
  static constexpr auto kDeeds = std::to_array<Deed>({{550, &Monkey::TapControl},
                                                      {80, &Monkey::TapControlTwice},
                                                      {70, &Monkey::TapAnywhere},
                                                      {90, &Monkey::Drag},
                                                      {40, &Monkey::PressOrRelease},
                                                      {15, &Monkey::TurnWheel},
                                                      {35, &Monkey::PressEscape},
                                                      {5, &Monkey::PressAnyKey},
                                                      {60, &Monkey::ChangeFocus},
                                                      {25, &Monkey::Resize},
                                                      {23, &Monkey::NearMidnight},
                                                      {5, &Monkey::SetDate},
                                                      {2, &Monkey::CloseWindow},
                                                      {60, &Monkey::TypeText}});
  const std::span<const Deed> deeds(kDeeds.begin(), kDeeds.size() - (_scene.empty() ? 1 : 0));
  (this->*Draw<Deed>(deeds, _dice).act)();
}

void Monkey::Pause() {
  const bool racing = Racing();
  const bool booting = !GameController::Instance() && _scene.empty();
  const int most =
      (racing || booting) && _dice.Next(2) == 0 ? kMostFramesOfALull : Draw<Span>(kPauses, _dice).mostFrames;
  // It is cut short by the finish, so that the frames after that get their share.
  for (int frames = _dice.Next(most + 1);
       frames > 0 && !Engine::Current().quitting() && (!racing || Racing()); --frames)
    _game.Wait(engine::ScriptedRun::kFrameSeconds);
}

void Monkey::Check() {
  if (Engine::Current().quitting()) {
    Note("restart");
    ++_tally.restarts;
    _game.Boot(_scene);
    _run.RunFrames();
    CheckStore(_run.host().dataFolder(), false);
  }
  _game.CheckAndClearLog();
  CheckSoundness();
  if (_journal) _journal->Record(std::exchange(_unrecorded, {}));
  if (const auto* game = GameController::Instance()) {
    if (std::exchange(_tally.stage, game->GetCurrentStage()) > game->GetCurrentStage())
      throw std::runtime_error("The stage went down");
  }
}

void Monkey::CheckWayBack() {
  Note("check the way back");
  ++_tally.checks;
  // A button that is held would be clicked by letting go of it.
  _run.MoveTo(Vec2(-1));
  _run.Release();
  _run.SetFocus(true);
  // A developer shuts the console with its own button when done with it. The button is where the console's
  // last frame laid it out, and a window that has just changed size moves it.
  constexpr int kMostTries = 3;
  for (const auto& console : engine::Scenes::FindAll<engine::console::Console>()) {
    for (int tries = 0; console->isOpen() && tries < kMostTries; ++tries) {
      _run.RunFrames();
      if (const auto* close = console->toolbar().Find("Close")) _run.Tap(close->centre);
    }
  }
  // Whatever the last events set going, a midnight included, comes to rest.
  _game.Wait(2 * GameDriver::kChangeOfScenery);
  if (!GameController::Instance()) {
    if (_sceneHasControls && !SceneOffersAControl()) throw std::runtime_error("The scene offers no control");
    Check();
    return;
  }
  _game.ReachMenu();
  _game.Wait(2 * GameDriver::kChangeOfScenery);
  if (!GameController::Instance()->IsInMenu()) throw std::runtime_error("A race began by itself");
  _game.ReachClassicMenu();
  _game.Race(Pilot::Steer);
  Check();
}

void Monkey::Note(std::string_view event) {
  if (_lastEvents.size() == kEventsRemembered) _lastEvents.pop_front();
  _lastEvents.push_back(fmt::format("frame {}: {}", engine::Time::frame(), event));
  if (_journal) _unrecorded.emplace_back(event);
}

void Monkey::TapControl() { _run.Tap(Aim()); }

void Monkey::TapControlTwice() {
  const Vec2 point = Aim();
  _run.Tap(point);
  _run.RunFrames(_dice.Next(2) * _dice.Next(12));
  Note("tap there again");
  _run.Tap(point);
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  // What it hits is named, so that a journal of the store can tell a tester's button from a fault.
  const std::string control = ControlAt(point);
  Note(control.empty() ? fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y)
                       : fmt::format("tap at {:.0f}, {:.0f} on \"{}\"", point.x, point.y, control));
  _run.Tap(point);
}

void Monkey::Drag() {
  // A pointer that is held is followed beyond the window's edges.
  const Vec2 from = AnyPoint(), to = from + (AnyPoint() - from) * 2.f;
  Note(fmt::format("drag from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y));
  _run.Drag(from, to, _dice.Next(1, 20));
}

void Monkey::PressOrRelease() {
  const bool held = engine::Input::pointerHeld();
  Note(held ? "let go" : "press and hold");
  held ? _run.Release() : _run.Press(Aim());
}

void Monkey::TurnWheel() {
  Note("turn the wheel");
  _run.MoveTo(AnyPoint());
  _run.host().Send({WheelTurned, Vec2(0, _dice.Between(-3, 3))});
  _run.RunFrames();
}

void Monkey::PressEscape() {
  Note("Escape");
  _run.TapKey(engine::Key::Escape);
}

void Monkey::PressAnyKey() {
  const int key = _dice.Next(static_cast<int>(engine::Key::End) + 1);
  Note(fmt::format("key {}", key));
  _run.TapKey(static_cast<engine::Key>(key));
}

void Monkey::TypeText() {
  // What a field for a number or a name may be given: short and long numbers, signs, letters and nothing.
  static constexpr auto kTexts = std::to_array<std::string_view>(
      {"1", "25", "-1", "-100", "1000", "99999999999", "2147483647", "0", "abc", "-", "1e3", " 7", ""});
  const std::string_view text = kTexts[_dice.Next(static_cast<int>(kTexts.size()))];
  Note(fmt::format("type \"{}\"", text));
  _run.Type(std::string(text));
}

void Monkey::ChangeFocus() {
  const bool focused = Engine::Current().focused();
  Note(focused ? "lose focus" : "gain focus");
  _run.SetFocus(!focused);
}

void Monkey::Resize() {
  const engine::IVec2 size = kWindows[_dice.Next(kWindows.size())];
  Note(fmt::format("resize to {}x{}", size.x, size.y));
  _run.host().window = size;
  _run.RunFrames();
  if (std::min(size.x, size.y) >= kSmallestPlayable) return;
  // A window that is too small to play in has to be borne too, but no longer than it takes to try.
  Drag();
  Pause();
  _run.host().window = kUsualWindow;
  _run.RunFrames();
}

void Monkey::NearMidnight() {
  constexpr float kMostSecondsLeft = 3;
  Note("sleep until midnight is near");
  _run.host().Advance(std::max(_game.SecondsToMidnight() - _dice.Between(0, kMostSecondsLeft), 0.0));
  _run.RunFrames();
}

void Monkey::SetDate() {
  constexpr int kMostDays = 20;
  const int days = _dice.Next(-kMostDays, kMostDays / 2);
  Note(fmt::format("move the device's date by {} days", days));
  _run.host().utcSeconds += days * GameDriver::kSecondsPerDay;
  _run.RunFrames();
}

void Monkey::CloseWindow() {
  Note("close the window");
  _run.host().Send({QuitRequested});
  _run.RunFrames();
}

Vec2 Monkey::AnyPoint() {
  const Vec2 window = _run.host().window;
  return {_dice.Between(0, window.x), _dice.Between(0, window.y)};
}

Vec2 Monkey::Aim() {
  const std::vector<Target> targets = ControlsInReach();
  if (targets.empty()) {
    Note("aim at nothing");
    return AnyPoint();
  }
  const Target& target = targets[_dice.Next(static_cast<int>(targets.size()))];
  Note(fmt::format("aim at \"{}\"", target.name));
  ++_tally.taps[target.name];
  return target.centre;
}

}  // namespace driver
