#include "kits/shop/render/shop_renderer_controller.h"
#include "kits/shop/screen/shop_item_ui.h"
#include "kits/shop/shop_controller.h"

namespace Velkor::Orvan::Shop {

using engine::Ref;
using engine::ui::TextureImage;

ShopRendererController& ShopController::renderer3D() {
  if (!_renderer3D)
    _renderer3D = ShopRendererController::GetOrCreateRenderer("ShopRenderer", true, !IsOpen(), true);
  return *_renderer3D;
}

void ShopController::KeepFigures(bool keep) {
  ShopRendererController& studio = renderer3D();
  studio.DestroyNonrenderedObjects = !keep;
  if (!keep) studio.DestroyUnseen();
}

void ShopController::SetSelectedPreviewItem(const ShopItemPtr& item, bool force) {
  if (!item || (item == _previewingItem && !force)) return;
  if (const ShopItemPtr previous = std::exchange(_previewingItem, item)) {
    previous->StopShowingOn(SelectedItemPreviewRenderTexture);
    // The large view may have posed the object that the cell shows too.
    if (previous->status() == ShopItemStatus::Locked || useDifferentViewForSelectedItem) previous->UpdateUI();
  }

  const bool locked = item->status() == ShopItemStatus::Locked;
  StartRendering(item, locked ? ShopItemStatus::Unlocked : item->status(), largeView(), locked);
}

void ShopController::StartRendering(const ShopItemPtr& item, ShopItemStatus itemStatus, const ItemView& view,
                                    bool forceCreate) {
  if (view.rawImage) view.rawImage->SetEnabled(true);
  if (item && item->shopItemUi) item->shopItemUi->SetUIForState(itemStatus, view, false, forceCreate);
}

void ShopController::StopRendering(const ShopItemPtr& item, ShopItemStatus itemStatus,
                                   Ref<TextureImage> rawImg) {
  if (item && item->renderers.contains(itemStatus))
    item->renderers.at(itemStatus)->RemoveRenderDisplay(rawImg);
}

// Every status is asked, as the item's may have changed since it was drawn.
void ShopController::StopRendering(const ShopItemPtr& item, Ref<TextureImage> rawImg) {
  if (item) item->StopShowingOn(rawImg);
}

}  // namespace Velkor::Orvan::Shop
