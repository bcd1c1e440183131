#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/paged_scroller.h"

namespace Velkor::Orvan::Shop {

/// On the root of a category's view: its pages, their title and dots, and a row of tabs in which its own is
/// the selected one.
class CategoryScrollViewManager final : public engine::ui::OnWidget<engine::Behaviour> {
 public:
  // Set by the scene.
  engine::Ref<engine::SceneObject> pagesHolder;
  /// Its page change is wired to `UpdateShopPageName`.
  engine::Ref<engine::ui::PagedScroller> horizontalScrollSnap;
  /// The rest is optional. A dot has a `Toggle` on its root, and a tab a `ShopCategoryToggleButton`.
  engine::Template dotTemplate;
  engine::Ref<engine::ui::Label> pageTitleText;
  engine::Ref<engine::SceneObject> togglesBG;
  engine::Ref<engine::SceneObject> togglesHolder;
  engine::Template toggleButtonTemplate;
  /// Kept as tall as the view while it moves sideways.
  engine::Ref<engine::ui::Widget> content;

  // Set by the shop.
  std::string category;
  bool moveCategoryScrollViewDownIfCategoriesEnabled = true;
  float categoryScrollviewOffset = 55;

  /// Builds the tabs, if the shop has any, and makes room for them.
  void CreateUI();
  void UpdateShopPageName(int pageIndex);
  void CloseShop();
  /// Lowers the widget's top edge by the offset, a frame later.
  engine::Task MoveScrollview(engine::Ref<engine::ui::Widget> rectTransform);

 private:
  void OnFrame() override;
  void LowerTopOf(engine::ui::Widget& rect) const;
};

}  // namespace Velkor::Orvan::Shop
