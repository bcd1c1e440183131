#pragma once

#include <set>
#include <string>
#include <vector>

#include "foundation/json/json.h"

namespace driver {

/// Rounded, for a line of a report.
double Hundredths(double value);

/// How one race went. Moves and respawns are the player's unless the name says otherwise.
struct RaceReport {
  int stage = 0;
  int place = 0;
  /// In game time.
  double seconds = 0;
  int respawns = 0;

  std::vector<std::string> pieces;
  std::set<std::string> moves;
  /// How often the player's place changed.
  int placeChanges = 0;
  /// The share of the race in which a bot could be seen ahead or alongside.
  double botsInSight = 0;
  int botRespawns = 0;
  /// Bots that stood still for seconds although they were not waiting for the player, or fell in a loop.
  int stuckBots = 0;

  Velkor::JSONObject ToJson() const;
};

}  // namespace driver
