/*
 * Shows how many shop items that match both a category and a town type are unlocked, out of how
 * many. It counts afresh when enabled, then listens for unlocks until disabled and recounts only
 * for a matching item. No tally is kept between counts.
 */
#include "game/meta/shop/unlocked_items_text.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "game/meta/shop/sub_shop_controller.h"

namespace game {

void UnlockedItemsText::OnEnabled() {
  UpdateCount();
  SubShopController::Instance().OnItemUnlocked.Add(this, &UnlockedItemsText::OnShopItemUnlocked);
}

void UnlockedItemsText::OnDisabled() {
  // The shop may already be gone by now, and its list of listeners with it, so null is accepted
  // here.
  if (SubShopController* shop = SubShopController::Existing()) {
    shop->OnItemUnlocked.Remove(*this);
  } else {
    engine::Log::Info("!@ shopcontroller instance is null");
  }
}

void UnlockedItemsText::UpdateCount() {
  auto items = SubShopController::Instance().GetAllSubShopItem();
  // `items` is a local copy, so erasing from it leaves the shop's own list whole. What remains
  // gives the total.
  std::erase_if(items, [this](const SubShopItemPtr& item) {
    return item->categoryName != category || item->TownType != type;
  });
  const auto unlocked = std::ranges::count_if(items, &SubShopItem::IsUnlocked);
  object().Require<engine::ui::Label>().SetText(fmt::format("{}/{}", unlocked, items.size()));
}

void UnlockedItemsText::OnShopItemUnlocked(const std::string& id) {
  const SubShopItemPtr item = SubShopController::Instance().GetSubShopItem(id);
  if (item && item->categoryName == category && item->TownType == type) UpdateCount();
}

}  // namespace game
