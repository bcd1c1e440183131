#pragma once

#include <array>

#include "content/ui/builders.h"
#include "game/daily/banniere_behaviour.h"

namespace content {

/// What every screen of the daily race is headed by: today's town and the time left, over its three rewards.
/// It makes a banner of the element that it fills.
struct TownCard {
  static constexpr float kHeaderHeight = 78;

  /// The cells lie side by side under the header, for the caller to move if it likes.
  TownCard(const Element& card, engine::Vec2 cellSize);

  game::BanniereBehaviour& banner;
  /// The town's name, in a row that begins beside its logo.
  Box title;
  std::array<Panel, game::DailyRace::kRewardSlots> cells;
};

}  // namespace content
