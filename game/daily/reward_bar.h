#pragma once

#include <array>

#include "game/daily/daily_race.h"

/// How far the daily race's bar is filled, from 0 to 1. Neither scale is linear: the last reward would be out
/// of sight.
namespace game::RewardBar {

using Marks = std::array<float, DailyRace::kRewardSlots>;

/// Where the bar's animation unlocks each reward.
inline constexpr Marks kPointMarks{0.3f, 0.7f, 1};
inline constexpr Marks kPercentageMarks{0.16875f, 0.63f, 1};

constexpr float OfPoints(int points) {
  const auto value = static_cast<float>(points);
  return points <= 700 ? value / 1000 : 0.7f + 0.3f * (value - 700) / 1300;
}

constexpr float OfPercentage(float pourcent) {
  if (pourcent <= 75) return 0.225f * pourcent / 100;
  if (pourcent <= 90) return 0.225f + 0.405f * (pourcent - 75) / 15;
  return 0.63f + 0.37f * (pourcent - 90) / 9;
}

}  // namespace game::RewardBar
