/*
 * Has the shop render the item while this object is active. `SetItem` hides before it stores,
 * because `Hide` needs the old item to stop its render.
 */
#include "game/meta/shop/shop_item_displayer.h"

#include "kits/shop/shop_controller.h"

namespace game {

using Velkor::Orvan::Shop::ShopController;

void ShopItemDisplayer::SetItem(ShopItemPtr newItem) {
  Hide();
  item = std::move(newItem);
  if (object().activeInHierarchy()) Show();
}

void ShopItemDisplayer::Show() {
  if (item) ShopController::Instance().StartRendering(item, ShopItemStatus::Unlocked, {img, rawImg});
}

void ShopItemDisplayer::Hide() {
  if (ShopController* shop = ShopController::Existing())
    shop->StopRendering(item, ShopItemStatus::Unlocked, rawImg);
}

}  // namespace game
