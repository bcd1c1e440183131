/*
 * Draws a category's tab as selected or not, and turns a click into a call to show the category at
 * its index. The second kind of tab also shifts its images while not selected.
 */
#include "kits/shop/screen/shop_category_toggle_button.h"

#include "kits/shop/shop_controller.h"

namespace Velkor::Orvan::Shop {

void ShopCategoryToggleButton::UpdateUI(bool selected) {
  if (BorderImg) BorderImg->SetMaterial(selected ? BorderSelectedMat : BorderNotSelectedMat);
  if (BGImg) BGImg->SetMaterial(selected ? BGSelectedMat : BGNotSelectedMat);
  if (LogoImg) LogoImg->SetColor(selected ? LogoSelectedMat : LogoNotSelectedMat);
}

void ShopCategoryToggleButton::OnClick() const { ShopController::Instance().ShowCategory(index); }

void SubShopCategoryToggleButton::UpdateUI(bool selected) {
  ShopCategoryToggleButton::UpdateUI(selected);
  // A selected tab keeps the scene's offsets, and nothing here raises a tab once lowered.
  if (selected) return;
  if (BorderImg) {
    engine::ui::Widget& border = BorderImg->widget();
    // With an offset of 20 both vertical offsets become -20, while the logo's lower one becomes
    // 10.
    border.SetOffsets({border.offsetMin().x, -notSelectedOffset}, {border.offsetMax().x, -notSelectedOffset});
  }
  if (LogoImg) LogoImg->widget().SetOffsetMin({LogoImg->widget().offsetMin().x, notSelectedOffset / 2});
}

}  // namespace Velkor::Orvan::Shop
