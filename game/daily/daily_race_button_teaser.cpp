/*
 * Rebuilds the item list from scratch, leaving it empty when no shop exists and shorter than
 * `kRewardSlots` when there are fewer categories.
 */
#include "game/daily/daily_race_button_teaser.h"

#include <ranges>

#include "kits/shop/shop_controller.h"

namespace game {

void DailyRaceButtonTeaser::ReSetup() {
  items.clear();
  const auto* shop = Velkor::Orvan::Shop::ShopController::Existing();
  if (!shop) return;
  for (const auto& category : shop->categories | std::views::take(DailyRace::kRewardSlots)) {
    items.push_back(category.GetSelectedItem());
  }
}

}  // namespace game
