/*
 * Previews one shop item in a popup and ends the preview again. `_previewed` holds the item being
 * rendered, so a new preview first stops the last one with the same item, status and image it was
 * started with.
 */
#include "kits/popups/item_popup.h"

#include "engine/ui/image.h"
#include "kits/shop/shop_controller.h"

namespace Velkor::Orvan::PopupsManager {

void ItemPopup::StartPreview(Shop::ShopItemPtr item) {
  StopPreview();
  _previewed = std::move(item);
  Shop::ShopController::Instance().StartRendering(_previewed, Shop::ShopItemStatus::Unlocked,
                                                  {.rawImage = image3D, .isCellView = true});
  // An item with no 3D template gets its flat picture on the same `image3D`, so `image2D` is
  // hidden in both cases.
  if (!_previewed->objectTemplate) ShowFlatItem(*_previewed, *image3D);
  image2D->object().SetActive(false);
  image3D->object().SetActive(true);
}

void ItemPopup::StopPreview() {
  // The field is emptied before the call, so a repeated stop does nothing.
  if (const auto item = std::exchange(_previewed, nullptr)) {
    Shop::ShopController::Instance().StopRendering(item, Shop::ShopItemStatus::Unlocked, image3D);
  }
}

void ShowFlatItem(const Shop::ShopItem& item, engine::ui::TextureImage& image) {
  image.SetTexture(item.previewImage ? item.previewImage->texture : nullptr);
  image.SetColor(engine::kWhite);
  image.SetEnabled(true);
}

}  // namespace Velkor::Orvan::PopupsManager
