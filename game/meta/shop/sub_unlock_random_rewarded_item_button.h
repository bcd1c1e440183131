#pragma once

#include "game/meta/shop/sub_shop_item.h"
#include "kits/shop/unlock/unlock_random_rewarded_item_button.h"

namespace game {

/// The ad button of the game's shop. It offers only the items that are kept for ads, on the page on show.
class SubUnlockRandomRewardedItemButton final : public Velkor::Orvan::Shop::UnlockRandomRewardedItemButton {
 public:
  Cells GetUnlockableItems() const override {
    return LockedCells([page = PageOnShow()](const ShopItemPtr& item) {
      return item->pageIndex == page && InActiveCategory(*item) &&
             AsSubShopItem(item)->TownType == TownType::Rewarded;
    });
  }
};

}  // namespace game
