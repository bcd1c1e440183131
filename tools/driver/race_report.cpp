/*
 * Turns a RaceReport into a JSON object, with its fractional figures rounded on the way.
 */
#include "tools/driver/race_report.h"

namespace driver {

// For example, 12.346 becomes 1234.6, rounds to 1235 and gives 12.35.
double Hundredths(double value) { return std::round(value * 100) / 100; }

namespace {

// Takes the vector of pieces in its own order, and the set of moves sorted.
Velkor::JSONArray ArrayOf(const auto& texts) {
  Velkor::JSONArray array;
  for (const std::string& text : texts) array.Add(text);
  return array;
}

}  // namespace

Velkor::JSONObject RaceReport::ToJson() const {
  return {{"stage", stage},
          {"place", place},
          {"seconds", Hundredths(seconds)},
          {"respawns", respawns},
          {"place_changes", placeChanges},
          {"bots_in_sight", Hundredths(botsInSight)},
          {"bot_respawns", botRespawns},
          {"stuck_bots", stuckBots},
          {"pieces", ArrayOf(pieces)},
          {"moves", ArrayOf(moves)}};
}

}  // namespace driver
