#pragma once

#include <deque>
#include <map>

#include "engine/core/random.h"
#include "tools/driver/game_driver.h"

namespace driver {

/// Does to the game whatever a hand and a desktop can, in any order and at any moment, and checks that it
/// stays sound and playable. It starts the application again whenever that quits.
class Monkey {
 public:
  struct Tally {
    int restarts = 0;
    int checks = 0;
    int stage = 0;
    /// By the name of the control.
    std::map<std::string, int> taps;
  };

  Monkey(engine::ScriptedRun& run, GameDriver& game, std::uint64_t seed)
      : _run(run), _game(game), _dice(seed) {}

  /// At the first fault it throws `std::runtime_error`, with the last events in the message.
  Tally Play(int events);

 private:
  void DoSomething();
  void Pause();
  void Check();
  /// That ordinary taps still lead to the menu, and from there to a race that can be finished.
  void CheckWayBack();
  void Note(std::string_view event);

  void TapControl();
  void TapControlTwice();
  void TapAnywhere();
  void Drag();
  void PressOrRelease();
  void TurnWheel();
  void PressEscape();
  void PressAnyKey();
  void ChangeFocus();
  void Resize();
  void NearMidnight();
  void SetDate();
  void CloseWindow();

  engine::Vec2 AnyPoint();
  /// Any point when no control is in reach.
  engine::Vec2 Aim();

  engine::ScriptedRun& _run;
  GameDriver& _game;
  engine::RandomGenerator _dice;
  Tally _tally;
  std::deque<std::string> _lastEvents;
};

}  // namespace driver
