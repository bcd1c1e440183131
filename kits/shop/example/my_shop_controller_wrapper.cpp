/*
 * Draws the item whose typed id the shop knows, remembering it in _shown so that the next render
 * or stop can release it from the same image.
 */
#include "kits/shop/example/my_shop_controller_wrapper.h"

#include "kits/shop/shop_controller.h"
#include "sdk/monetization/monetization_manager.h"

namespace Velkor::Orvan::Shop::Example {

void MyShopControllerWrapper::OnWake() { MonetizationManager::Instance().Init(); }

void MyShopControllerWrapper::Render() {
  ShopController& shop = ShopController::Instance();
  const ShopItemPtr item = shop.GetItem(itemIdField->text());
  if (!item) return;
  // Comes before _shown is replaced, since StopRendering hands the old item back to the shop.
  StopRendering();
  _shown = item;
  shop.StartRendering(item, static_cast<ShopItemStatus>(statusChoice->value()),
                      {image, rawImage, cellViewToggle->on()});
}

void MyShopControllerWrapper::StopRendering() {
  ShopController::Instance().StopRendering(std::exchange(_shown, nullptr), rawImage);
  rawImage->SetTexture(nullptr);
}

}  // namespace Velkor::Orvan::Shop::Example
