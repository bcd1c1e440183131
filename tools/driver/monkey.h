#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/random.h"
#include "tools/driver/game_driver.h"
#include "tools/driver/ledger.h"

namespace driver {

/// Does to the game whatever a hand and a desktop can, in any order and at any moment, and checks that it
/// stays sound and playable. It starts the application again whenever that quits: from its first scene, or in
/// the one scene that it was given, as a developer does with `--scene`.
class Monkey {
 public:
  struct Tally {
    int restarts = 0;
    int checks = 0;
    int stage = 0;
    /// By the name of the control.
    std::map<std::string, int> taps;
  };

  Monkey(engine::ScriptedRun& run, GameDriver& game, std::uint64_t seed, std::string scene = {})
      : _run(run), _game(game), _dice(seed), _scene(std::move(scene)) {}

  /// At the first fault it throws `std::runtime_error`, with the last events in the message.
  Tally Play(int events);

  /// Has each change of the store written to that file, with the events before it, from the save in the data
  /// folder on. Before `Play`.
  void KeepJournal(const std::filesystem::path& path) { _journal.emplace(path, _run.host().dataFolder()); }

 private:
  void DoSomething();
  void Pause();
  void Check();
  /// That ordinary taps still lead to the menu, and from there to a race that can be finished. In a scene
  /// without the game, that once at rest it still offers a control, if it had one at the start.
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
  /// Into whichever field has the keys, if one has.
  void TypeText();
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
  std::string _scene;
  bool _sceneHasControls = false;
  Tally _tally;
  std::deque<std::string> _lastEvents;
  std::optional<StoreJournal> _journal;
  /// Those since the journal's last line.
  std::vector<std::string> _unrecorded;
};

}  // namespace driver
