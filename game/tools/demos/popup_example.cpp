/*
 * Initialises monetization on waking and hands the outcome to `LogRefusal`; after that, its two
 * public methods pass calls straight on to the shop and pop-up controllers.
 */
#include "game/tools/demos/popup_example.h"

#include "game/tools/demos/demo_support.h"
#include "kits/popups/popups_controller.h"
#include "kits/shop/shop_controller.h"
#include "sdk/monetization/monetization_manager.h"

namespace game {

void PopupExample::OnWake() { demos::LogRefusal(Velkor::MonetizationManager::Instance().Init()); }

void PopupExample::UnlockShopItem() {
  Velkor::Orvan::Shop::ShopController::Instance().UnlockItem(kItem, true);
}

void PopupExample::OnClickButton() {
  Velkor::Orvan::PopupsManager::PopupsController::Instance().ShowPopup({});
}

}  // namespace game
