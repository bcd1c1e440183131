/*
 * Switches the shop's canvas on and off and tells the controller's listeners. Closing takes two
 * steps: one sets the trigger, and `CloseShop` later deactivates the object.
 */
#include "kits/shop/screen/shop_view_canvas_referencer.h"

#include "kits/shop/shop_controller.h"
#include "sdk/monetization/analytics/common_events.h"

namespace Velkor::Orvan::Shop {

void ShopViewCanvasReferencer::OpenShopAnimated() {
  if (animator) animator->SetTrigger("Open");
  object().SetActive(true);
  CommonEvents::OpenMenu("Shop");
  ShopController::Instance().OnOpenShop.Invoke();
}

void ShopViewCanvasReferencer::CloseShopAnimated() {
  if (animator) animator->SetTrigger("Close");
}

void ShopViewCanvasReferencer::CloseShop() {
  object().SetActive(false);
  ShopController::Instance().OnCloseShop.Invoke();
}

void ShopViewCanvasReferencer::OnEnabled() { StartTask(RedrawOnceShopIsReady()); }

engine::Task ShopViewCanvasReferencer::RedrawOnceShopIsReady() {
  // The canvas can be enabled before the controller exists or has restored its selections.
  while (!ShopController::Existing() || !ShopController::Existing()->IsInitialized())
    co_await engine::NextFrame();
  ShopController& shop = ShopController::Instance();
  shop.UpdateRefs();
  shop.UpdateShopUI();
  // Forced, since the item may already be the previewed one, which would otherwise be skipped.
  shop.SetSelectedPreviewItem(shop.GetSelectedItem(shop.GetActiveCategory()), true);
}

}  // namespace Velkor::Orvan::Shop
