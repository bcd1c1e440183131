#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/daily/daily_race.h"
#include "game/meta/preview/preview_ref.h"

namespace game {

class RemainingTimeText;

/// On the menu's daily button: it keeps track of what the player is wearing while the button shows.
class DailyRaceButtonTeaser final : public engine::Behaviour {
 public:
  // Set by the scene.
  std::vector<PreviewRef> previews;
  engine::Ref<engine::ui::Image> logo;
  engine::Ref<RemainingTimeText> remainingTimeText;

  /// The selected item of each of the shop's first three categories.
  std::vector<DailyRace::ItemPtr> items;

  void ReSetup();
  /// The button itself leads to the race.
  void GoToRace() {}

 private:
  void OnEnabled() override { ReSetup(); }
  void OnDisabled() override { items.clear(); }
};

}  // namespace game
