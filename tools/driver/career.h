#pragma once

#include "engine/core/random.h"
#include "tools/driver/game_driver.h"

namespace driver {

/// An eager player on one save: takes every offer, spends what comes in, tries each daily race a few times,
/// and comes back the next day. Like the driver, it throws when it cannot get on.
class Career {
 public:
  /// Starts the application, and gets through its first screens to the menu.
  Career(engine::ScriptedRun& run, GameDriver& game, std::uint64_t seed);

  /// Whatever errands are due, one race, and the way back to a menu.
  RaceReport PlayRace(Pilot pilot);

 private:
  void RunErrands();
  void VisitShop();
  void BrowseShopPage();
  void VisitSettings();
  void SleepOverMidnight();

  /// False when the next race is to be a classic one.
  bool LaunchDailyRace();
  void LeaveRace();
  bool OneIn(int times) { return _dice.Next(times) == 0; }

  engine::ScriptedRun& _run;
  GameDriver& _game;
  engine::RandomGenerator _dice;
  int _races = 0;
  int _dailyTriesToday = 0;
};

}  // namespace driver
