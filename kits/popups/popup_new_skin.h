#pragma once

#include <memory>
#include <string>

#include "kits/popups/item_popup.h"

namespace Velkor::Orvan::PopupsManager {

/// Presents the last item that was unlocked while the shop was closed, once.
class PopupNewSkin : public ItemPopup {
 public:
  void Init() override;
  /// Does nothing when there is no item to present.
  void Show() override;
  void Hide() override;
  bool CanBeShown() override { return _unlockedItem && Popup::CanBeShown(); }

  virtual void ItemUnlocked(const std::string& id);
  void LockItemsRegistration() { _itemsRegistrationLocked = true; }
  void UnlockItemsRegistration() { _itemsRegistrationLocked = false; }

 private:
  bool _itemsRegistrationLocked = false;
  Shop::ShopItemPtr _unlockedItem;
};

}  // namespace Velkor::Orvan::PopupsManager
