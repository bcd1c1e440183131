/*
 * Remembers the latest unlock heard from the shop, and previews it when shown. The shop's opening
 * and closing events switch that listening off and on; an item remembered earlier survives both.
 */
#include "kits/popups/popup_new_skin.h"

#include "kits/shop/shop_controller.h"

namespace Velkor::Orvan::PopupsManager {

void PopupNewSkin::Init() {
  auto& shop = Shop::ShopController::Instance();
  shop.OnItemUnlocked.Add(this, &PopupNewSkin::ItemUnlocked);
  shop.OnOpenShop.Add(this, &PopupNewSkin::LockItemsRegistration);
  shop.OnCloseShop.Add(this, &PopupNewSkin::UnlockItemsRegistration);
}

void PopupNewSkin::ItemUnlocked(const std::string& id) {
  if (!_itemsRegistrationLocked) _unlockedItem = Shop::ShopController::Instance().GetItem(id);
}

void PopupNewSkin::Show() {
  if (!_unlockedItem) return;
  Popup::Show();
  StartPreview(_unlockedItem);
}

void PopupNewSkin::Hide() {
  StopPreview();
  // Forgetting the item keeps `CanBeShown` false until another unlock is registered.
  _unlockedItem = nullptr;
  Popup::Hide();
}

}  // namespace Velkor::Orvan::PopupsManager
