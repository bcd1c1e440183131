/*
 * Packs the widgets of the large view together, and fills the gaps of one set of widgets from
 * another.
 */
#include "kits/shop/screen/shop_widgets.h"

namespace Velkor::Orvan::Shop {

ItemView ShopWidgets::largeView() const {
  return {.image = SelectedItemPreviewImage,
          .rawImage = SelectedItemPreviewRenderTexture,
          .animator2D = SelectedItemPreviewAnimator,
          .nameText = SelectedItemNameText,
          .descriptionText = SelectedItemNameDescription};
}

void ShopWidgets::CompleteFrom(const ShopWidgets& other) {
  // Each field comes as a pointer to member, so one lambda serves their different types. A
  // repeated call fills only what is still empty.
  const auto complete = [&](auto widget) {
    if (!(this->*widget)) this->*widget = other.*widget;
  };
  complete(&ShopWidgets::shopItemUi);
  complete(&ShopWidgets::NbItemsUnlockedText);
  complete(&ShopWidgets::SelectedItemNameText);
  complete(&ShopWidgets::SelectedItemNameDescription);
  complete(&ShopWidgets::SelectedItemPreviewImage);
  complete(&ShopWidgets::SelectedItemPreviewAnimator);
  complete(&ShopWidgets::SelectedItemPreviewRenderTexture);
}

}  // namespace Velkor::Orvan::Shop
