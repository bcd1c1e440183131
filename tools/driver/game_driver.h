#pragma once

#include <span>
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
  /// In seconds: the way into the daily race's town, or out of it.
  static constexpr double kChangeOfScenery = 1.5;
  static constexpr double kSecondsPerDay = 24 * 3600;

  explicit GameDriver(engine::ScriptedRun& run) : _run(run) {}

  /// Raised after each frame that the driver runs, but for those of a tap.
  engine::Event<> OnFrame;

  /// Starts the application afresh on the run's data folder, in its first scene or in the one named as
  /// `--scene` would, and runs no frame.
  void Boot(std::string_view scene = {});
  /// Starts the application afresh on the run's data folder, in the race scene, and gets to the menu.
  void Start();
  /// The same, with that stage saved first.
  void StartAt(int stage);

  /// Taps through whatever is in the way, a race included. It declines every offer but the buttons named.
  void ReachMenu(std::span<const char* const> offers = {});
  /// Goes on from the daily race's menu, too.
  void ReachClassicMenu();
  /// False when it is hidden, covered or disabled.
  bool TapIfAble(std::string_view name);
  /// Waits until the ad that the last tap opened, if it did, has gone.
  void WatchAd();
  /// From the classic menu to the finish line.
  RaceReport Race(Pilot pilot);
  /// For a race that a button has launched: from the menu's closing to the finish line.
  RaceReport FinishRace(Pilot pilot);
  void Wait(double realSeconds);
  /// By the host's local clock.
  double SecondsToMidnight() const;

  /// Lets errors logged as these whole lines pass too, as the developer scenes log some by design.
  void AllowErrors(std::span<const char* const> lines) { _allowedLines.assign(lines.begin(), lines.end()); }
  /// The errors in the run's log, less the few that every healthy run has and those allowed.
  std::vector<std::string> UnexpectedErrors() const;
  /// Throws when there are any. A long run calls this now and then, or the log grows without end.
  void CheckAndClearLog();

 private:
  void StartApplication();
  void WaitForScenery();
  bool TapFirst(std::span<const char* const> names);
  void RunFrame();
  bool AtMenu() const;
  /// A point of the window that no button lies under, with room to drag either way.
  engine::Vec2 FreePoint() const;

  engine::ScriptedRun& _run;
  std::vector<std::string> _allowedLines;
};

}  // namespace driver
