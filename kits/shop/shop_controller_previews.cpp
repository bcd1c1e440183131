#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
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
  if (keep) return;
  studio.DestroyUnseen();
  // Its textures would be kept for some seconds in case it films again, which carried them into the race.
  engine::RenderTexture::LetGoOfSpares();
}

void ShopController::LetGoOfHiddenTabs() {
  // The cells of the tab that was left have stopped showing their figures as they were hidden.
  renderer3D().DestroyUnseen();
  engine::RenderTexture::LetGoOfUnborrowed();
  // And their pictures, but for those that are still in sight, on a tab's button or worn by a figure, which
  // would be painted again for their next frame. Besides a figure, the picture is held by the assets and by
  // its sprite, and here.
  constexpr long kUnworn = 4;
  const auto onATab = [this](const engine::Texture& picture) {
    return std::ranges::any_of(categories, [&](const ShopCategory& category) {
      return category.toggleButtonSprite && category.toggleButtonSprite->texture.get() == &picture;
    });
  };
  for (const ShopItemPtr& item : items) {
    if (!item->previewImage || item->categoryName == GetActiveCategory()->name) continue;
    const std::shared_ptr<engine::Texture> picture = item->previewImage->texture;
    if (picture && picture.use_count() == kUnworn && !onATab(*picture)) picture->LetGo();
  }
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
  if (!item || !item->renderers.contains(itemStatus)) return;
  item->renderers.at(itemStatus)->RemoveRenderDisplay(rawImg);
  ForgetOnceHidden(rawImg);
}

// Every status is asked, as the item's may have changed since it was drawn.
void ShopController::StopRendering(const ShopItemPtr& item, Ref<TextureImage> rawImg) {
  if (!item) return;
  item->StopShowingOn(rawImg);
  ForgetOnceHidden(rawImg);
}

void ShopController::ForgetOnceHidden(Ref<TextureImage> image) {
  if (!image || std::ranges::count(_fading, image) > 0) return;
  _fading.push_back(image);
  if (!_forgetting.running()) _forgetting = StartTask(ForgetHiddenPictures());
}

engine::Task ShopController::ForgetHiddenPictures() {
  while (true) {
    std::erase_if(_fading, [this](const Ref<TextureImage>& image) {
      if (image && image->object().activeInHierarchy()) return false;
      // A flat picture is an asset that is kept anyway, and one that shows a figure again keeps it.
      if (image && dynamic_cast<const engine::RenderTexture*>(image->texture().get()) && !IsShowing(*image))
        image->SetTexture(nullptr);
      return true;
    });
    if (_fading.empty()) co_return;
    co_await engine::NextFrame();
  }
}

bool ShopController::IsShowing(const TextureImage& image) const {
  return std::ranges::any_of(items, [&](const ShopItemPtr& item) {
    return std::ranges::any_of(item->renderers, [&](const auto& entry) {
      return std::ranges::any_of(entry.second->displays,
                                 [&](const Ref<TextureImage>& display) { return display.get() == &image; });
    });
  });
}

}  // namespace Velkor::Orvan::Shop
