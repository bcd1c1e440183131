#pragma once

#include "engine/scene/template.h"
#include "kits/shop/screen/item_view.h"

namespace Velkor::Orvan::Shop {

/// What the shop draws with. A scene may set each on the canvas or on the controller, whose own comes first.
struct ShopWidgets {
  /// The large view of the item that is being previewed.
  ItemView largeView() const;
  /// Takes those that are missing here.
  void CompleteFrom(const ShopWidgets& other);

  /// With a `ShopItemUI` on its root.
  engine::Template shopItemUi;
  engine::Ref<engine::ui::Label> NbItemsUnlockedText;
  engine::Ref<engine::ui::Label> SelectedItemNameText;
  engine::Ref<engine::ui::Label> SelectedItemNameDescription;
  engine::Ref<engine::ui::Image> SelectedItemPreviewImage;
  engine::Ref<engine::Animator> SelectedItemPreviewAnimator;
  engine::Ref<engine::ui::TextureImage> SelectedItemPreviewRenderTexture;
};

}  // namespace Velkor::Orvan::Shop
