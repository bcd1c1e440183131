#pragma once

#include "content/daily/town_card.h"
#include "game/daily/daily_race_controller.h"
#include "game/flow/ui_controller.h"

namespace content {

/// A town card with the day's progress: a tick on each reward that is earned, and the bar of either way of
/// scoring. The menu has one, and the end panel another.
struct RewardBoard {
  template <class T>
  using PerSlot = game::DailyRaceController::PerSlot<engine::Ref<T>>;

  static inline const engine::Vec2 kSize{496, 256};

  /// `screens` is given the two bars, to show the one that applies.
  RewardBoard(engine::SceneObject& parent, const game::DailyRaceController& daily,
              game::UiController& screens);

  Panel panel;
  TownCard card;
  PerSlot<ui::Image> checkmarks;
  PerSlot<engine::SceneObject> coinLabels;
  engine::Ref<ui::Slider> percentageBar;
  engine::Ref<ui::Image> pointBar;
};

}  // namespace content
