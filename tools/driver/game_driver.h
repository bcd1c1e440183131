#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/host/scripted_run.h"
#include "tools/driver/pilot.h"
#include "tools/driver/race_report.h"

namespace driver {

/// Plays the real game on a scripted run, as a person would: once it is started, only through the pointer.
/// Whatever does not come about in good time throws `std::runtime_error`.
class GameDriver {
 public:
  explicit GameDriver(engine::ScriptedRun& run) : _run(run) {}

  /// Raised after each frame that the driver runs, but for those of a tap.
  engine::Event<> OnFrame;

  /// Starts the application afresh on the run's data folder, in the race scene, and gets to the menu.
  void Start();
  /// The same, with that stage saved first.
  void StartAt(int stage);

  /// Taps through whatever is in the way, and declines every offer.
  void ReachMenu();
  /// From the classic menu to the finish line.
  RaceReport Race(Pilot pilot);
  /// For a race that a button has launched: from the menu's closing to the finish line.
  RaceReport FinishRace(Pilot pilot);
  void Wait(double realSeconds);

  /// The errors in the run's log, less the few that every healthy run has.
  std::vector<std::string> UnexpectedErrors() const;

 private:
  void RunFrame();
  bool AtMenu() const;
  /// A point of the window that no button lies under, with room to drag either way.
  engine::Vec2 FreePoint() const;

  engine::ScriptedRun& _run;
};

}  // namespace driver
