/*
 * Keeps an item's unlocked flag, its "new" badge and its count of remaining ads in DataCache, each
 * under a key that ends in the item's id. The status comes from that flag and from the selection,
 * which is asked of the shop controller. Unlock and Lock write the save first and redraw the shop
 * and the cell afterwards, so the redraw finds the new state.
 */
#include "kits/shop/items/generic_shop_item.h"

#include "foundation/cache/data_cache.h"
#include "kits/shop/screen/shop_item_ui.h"
#include "kits/shop/shop_controller.h"
#include "kits/shop/shop_log.h"
#include "sdk/monetization/analytics/analytics_center.h"

namespace Velkor::Orvan::Shop {

ShopItemStatus GenericShopItem::status() const {
  ShopController* shop = shopController();
  const ShopItemPtr selected = shop ? shop->GetSelectedItem(categoryName) : nullptr;
  // Selection is tested first and by id, so a selected item reads as Selected whatever its saved
  // flag says.
  if (selected && selected->id == id) return ShopItemStatus::Selected;
  // The qualified call bypasses overrides of IsUnlocked: the status rests on the saved flag alone.
  return GenericShopItem::IsUnlocked() ? ShopItemStatus::Unlocked : ShopItemStatus::Locked;
}

void GenericShopItem::SetStatus(ShopItemStatus status) {
  // Selected stores the same flag as Unlocked; the selection itself is not recorded here.
  if (status != ShopItemStatus::Locked) DataCache::CacheValue(KeyOf(ItemUnlockedKey), true);
}

ShopController* GenericShopItem::shopController() const {
  // Looked up on each call until a controller is found, then remembered.
  if (!_shopController) _shopController = ShopController::Existing();
  return _shopController.get();
}

void GenericShopItem::SetShopController(ShopController& controller) { _shopController = controller; }

ShopCategory* GenericShopItem::GetCategory() const {
  return ShopController::Instance().GetCategory(categoryName);
}

void GenericShopItem::OnClick() {
  LogShop("Item cell clicked: {}", id);
  if (status() == ShopItemStatus::Locked) {
    ClickedLocked();
  } else {
    Select();
  }
}

bool GenericShopItem::Unlock(bool displayNotificationUI) {
  if (status() != ShopItemStatus::Locked) {
    LogShop("Item already unlocked{}", id);
    return true;
  }
  if (!CanUnlock()) {
    LogShop("Item not unlockable: Can not unlock {}", id);
    return false;
  }

  // Saved before the redraw and the announcement, so listeners of OnItemUnlocked find the item
  // unlocked.
  SetStatus(ShopItemStatus::Unlocked);
  if (shopItemUi) {
    shopItemUi->EnableNewItemNotificationUI(displayNotificationUI);
    // A cell on show plays the unlocking instead.
    if (shopItemUi->object().activeInHierarchy()) shopItemUi->HideBadge();
  }
  RefreshShop();
  AnnounceUnlock();
  return true;
}

void GenericShopItem::AnnounceUnlock() const {
  ShopController& shop = ShopController::Instance();
  LogShop("Item Unlocked: {}", id);
  AnalyticsCenter::SendGamePlayEvent("shop unlocked item", 1, {{"item", id}});
  AnalyticsCenter::SetUserProperty("nb items unlocked", shop.CountUnlockedItems());
  shop.OnItemUnlocked.Invoke(id);
}

bool GenericShopItem::Lock() {
  if (status() == ShopItemStatus::Locked) {
    LogShop("Item already locked{}", id);
    return true;
  }
  // The selection has to move while the item is still in place: status() tests it before the flag,
  // so removing the flag alone would leave the item Selected.
  if (status() == ShopItemStatus::Selected) ShopController::Instance().SelectDefaultItem(GetCategory());
  DataCache::RemoveOne(KeyOf(ItemUnlockedKey));
  ForgetNewlyUnlocked();
  RefreshShop();
  if (shopItemUi) shopItemUi->EnableNewItemNotificationUI(false);
  return true;
}

bool GenericShopItem::IsUnlocked() const {
  return DataCache::GetValue(KeyOf(ItemUnlockedKey), false).ToBool();
}

void GenericShopItem::RefreshShop() {
  if (ShopController* shop = shopController()) shop->UpdateShopUI(false);
  UpdateUI();
}

void GenericShopItem::UpdateUI() {
  if (shopItemUi) shopItemUi->UpdateUI();
}

bool GenericShopItem::IsNewlyUnlocked() const {
  return DataCache::GetValue(KeyOf(ShowUnlockNotificationUIKey), false).ToBool();
}

void GenericShopItem::SetNewlyUnlocked(bool isNew) {
  DataCache::CacheValue(KeyOf(ShowUnlockNotificationUIKey), isNew);
}

void GenericShopItem::ForgetNewlyUnlocked() { DataCache::RemoveOne(KeyOf(ShowUnlockNotificationUIKey)); }

engine::Promise<bool> GenericShopItem::WatchRewarded(const std::string& /*source*/) {
  // No ad is shown at this level; the promise is already resolved with the present state.
  return engine::Promise<bool>::Resolved(IsUnlocked());
}

int GenericShopItem::GetRemainingRewardedToUnlock() const {
  switch (type) {
    case ShopItemType::Rewarded:
      return IsUnlocked() ? 0 : 1;
    case ShopItemType::MultiRewarded:
      // Until a count is saved the answer is nbRewarded, so a fresh item with the default of 2
      // still needs two ads.
      return DataCache::GetValue(KeyOf(ItemRemainingrewardedKey), nbRewarded).ToInt();
    default:
      return 0;
  }
}

void GenericShopItem::SetRemainingRewardedToUnlock(int value) {
  DataCache::CacheValue(KeyOf(ItemRemainingrewardedKey), value);
  if (shopItemUi && shopItemUi->multiRewardedCountText)
    shopItemUi->multiRewardedCountText->SetText(std::to_string(value));
}

}  // namespace Velkor::Orvan::Shop
