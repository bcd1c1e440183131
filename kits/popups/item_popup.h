#pragma once

#include <memory>

#include "kits/popups/popup.h"
#include "kits/shop/items/shop_item.h"

namespace engine::ui {
class Image;
class TextureImage;
}  // namespace engine::ui

namespace Velkor::Orvan::PopupsManager {

/// A pop-up that has the shop draw one of its items, as it looks once unlocked.
class ItemPopup : public Popup {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Image> image2D;
  engine::Ref<engine::Animator> animator2D;
  engine::Ref<engine::ui::TextureImage> image3D;

 protected:
  /// In place of the item that it was showing, if any.
  void StartPreview(Shop::ShopItemPtr item);
  void StopPreview();

  /// Null while nothing is shown.
  const Shop::ShopItemPtr& previewed() const { return _previewed; }

 private:
  Shop::ShopItemPtr _previewed;
};

/// Puts the picture of an item that has no 3D object where its render would be.
void ShowFlatItem(const Shop::ShopItem& item, engine::ui::TextureImage& image);

}  // namespace Velkor::Orvan::PopupsManager
