/*
 * Builds a category view's row of tabs from the shop's list and passes page changes and closing on
 * to the shop. The shop has to set `category` before `CreateUI`, which compares it with each name
 * to pick the selected tab.
 */
#include "kits/shop/screen/category_scroll_view_manager.h"

#include "kits/shop/screen/shop_category_toggle_button.h"
#include "kits/shop/shop_controller.h"

namespace Velkor::Orvan::Shop {

void CategoryScrollViewManager::CreateUI() {
  if (!togglesBG) return;
  const ShopController& shop = ShopController::Instance();
  togglesBG->SetActive(shop.useCategories);
  if (!shop.useCategories) return;
  if (moveCategoryScrollViewDownIfCategoriesEnabled) LowerTopOf(widget());

  // The old tabs go first, so a repeated call rebuilds the row instead of lengthening it.
  for (const auto& tab : togglesHolder->Children()) tab->DestroyNow();
  for (int index = 0; const ShopCategory& each : shop.categories) {
    auto& tab = togglesHolder->Instantiate(toggleButtonTemplate).Require<ShopCategoryToggleButton>();
    if (tab.LogoImg) tab.LogoImg->SetSprite(each.toggleButtonSprite);
    tab.index = index++;
    tab.UpdateUI(each.name == category);
  }
}

void CategoryScrollViewManager::UpdateShopPageName(int pageIndex) {
  ShopController& shop = ShopController::Instance();
  shop.ShowCurrentPageName();
  shop.OnShopPageChangeEvent(pageIndex);
}

void CategoryScrollViewManager::CloseShop() { ShopController::Instance().CloseShop(); }

engine::Task CategoryScrollViewManager::MoveScrollview(engine::Ref<engine::ui::Widget> rectTransform) {
  co_await engine::NextFrame();
  // The widget may have been destroyed during the frame's wait.
  if (rectTransform) LowerTopOf(*rectTransform);
}

void CategoryScrollViewManager::OnFrame() {
  if (content) content->SetOffsets({content->offsetMin().x, 0}, {content->offsetMax().x, 0});
}

// Sets the offset rather than adding to it, so repeated calls do not add up: with 55 the top
// offset is -55 each time.
void CategoryScrollViewManager::LowerTopOf(engine::ui::Widget& rect) const {
  rect.SetOffsetMax({rect.offsetMax().x, -categoryScrollviewOffset});
}

}  // namespace Velkor::Orvan::Shop
