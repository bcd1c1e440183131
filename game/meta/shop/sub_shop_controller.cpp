/*
 * Adds typed item lookups to the kit's shop, and ties its screen to the large preview and the page
 * sections. Opening on an item leads through its category to `OpenShopOnCategory`, which opens the
 * shop, shows the tab and turns the page later. `ShowCategory` is where the preview is posed and
 * the cells are refreshed, so every change of tab should pass through it.
 */
#include "game/meta/shop/sub_shop_controller.h"

#include "engine/host/host.h"
#include "engine/ui/paged_scroller.h"
#include "engine/ui/scroll_view.h"
#include "foundation/util/ui/rect_visibility.h"
#include "game/meta/preview/shop_preview_manager.h"
#include "game/meta/shop/shop_page_organizer.h"
#include "kits/shop/screen/shop_view_canvas_referencer.h"
#include "sdk/monetization/analytics/common_events.h"

namespace game {
namespace {

using engine::Ref;
using engine::ui::ScrollView;
using engine::ui::Widget;

constexpr float kPageTurnDelay = 0.5f;
/// A child up to this many pixels under the middle of the screen still counts as lying above.
constexpr float kAboveMargin = 100;

}  // namespace

SubShopController& SubShopController::Instance() {
  if (auto* shop = dynamic_cast<SubShopController*>(&ShopController::Instance())) return *shop;
  throw Velkor::InvalidCastError("The scene's shop controller is not the game's");
}

SubShopController* SubShopController::Existing() {
  return dynamic_cast<SubShopController*>(ShopController::Existing());
}

std::vector<SubShopItemPtr> SubShopController::GetAllSubShopItem() const {
  std::vector<SubShopItemPtr> all;
  for (const ShopItemPtr& item : items) all.push_back(GetSubShopItem(item->id));
  return all;
}

SubShopItemPtr SubShopController::GetAvailableShopItemByTownAndCategory(TownType town,
                                                                        std::string_view category) const {
  return FindItem(town, category, true);
}

SubShopItemPtr SubShopController::GetLockedShopItemByTownAndCategory(TownType town,
                                                                     std::string_view category) const {
  return FindItem(town, category, false);
}

SubShopItemPtr SubShopController::FindItem(TownType town, std::string_view category, bool unlocked) const {
  // Walks the items in the shop's own order, so the first match is the same each time as long as
  // that order and the locks do not change. Each call builds the whole list again.
  for (const SubShopItemPtr& item : GetAllSubShopItem()) {
    if (item->TownType == town && item->categoryName == category && item->IsUnlocked() == unlocked)
      return item;
  }
  return nullptr;
}

void SubShopController::OpenShopOnItem(const ShopItemPtr& item) {
  // Items are compared by pointer. This also stops a null item, as from a name that matches
  // nothing, before it is dereferenced below.
  if (std::ranges::count(items, item) == 0 || categories.empty()) return;
  ShopCategory* category = GetCategory(item->categoryName);
  // An item whose category is unknown opens the first tab instead.
  OpenShopOnCategory(category ? category : &categories.front(), item->pageIndex);
}

void SubShopController::OpenShopOnCategory(ShopCategory* category, int page) {
  OpenShop();
  // Without categories the shop simply opens, and the page is ignored.
  if (!useCategories) return;
  ShowCategory(category);
  // Asked for after `ShowCategory`, so that it is the scroller of the tab just shown.
  if (const auto scroller = GetCurrentScrollView()) {
    AfterOpening(kPageTurnDelay, engine::Callback(scroller, &engine::ui::PagedScroller::ChangePage, page));
  }
}

void SubShopController::CloseShop() {
  Velkor::CommonEvents::CloseMenu("Shop");
  ShopController::CloseShop();
}

void SubShopController::CreateItemsUI(bool force) {
  // The cells must exist before the organizers can sort them into sections.
  ShopController::CreateItemsUI(force);
  for (const ShopCategory& category : categories) {
    for (const auto& page : category.pages) {
      if (auto* organizer = page.pageObject ? page.pageObject->Get<ShopPageOrganizer>() : nullptr)
        organizer->SetupUI();
    }
  }
}

void SubShopController::ShowCategory(ShopCategory* category) {
  if (!category) return;
  ShopController::ShowCategory(category);
  // Looked up on the first tab shown and then kept; one set by the scene takes precedence.
  if (!previewManager && shopViewCanvas) previewManager = shopViewCanvas->object().Get<ShopPreviewManager>();
  if (previewManager) previewManager->SetAnimatorTriggerForCategory(category->name);
  for (const ShopItemPtr& item : items) {
    if (item->categoryName == category->name) item->UpdateUI();
  }
}

void SubShopController::ScrollTo(ScrollView& scroll, Widget& child) { StartTask(SubScrollTo(scroll, child)); }

// Holds references that can be tested, as the view or the child may be gone by a later frame.
engine::Task SubShopController::SubScrollTo(Ref<ScrollView> scroll, Ref<Widget> child) {
  // The direction is chosen once, before the loop. In a window 1920 high the middle is 960: a
  // child at 880 lies 80 below it, within the margin, and gives -1, while one at 800 lies 160
  // below and gives 1.
  const float middle = static_cast<float>(engine::CurrentHost().windowSize().y) / 2;
  // The content moves down to show what lies above.
  const float direction = child->toWindow().origin.y - middle > -kAboveMargin ? -1 : 1;
  // `passed` is the share of the range covered so far, so at a speed of 0.02 the loop ends after
  // about 50 frames even if the child never becomes fully visible. A speed of zero would never get
  // there, hence the second test.
  for (float passed = 0; passed < 1 && scrollSpeed > 0; passed += scrollSpeed) {
    if (!scroll || !child || foundation::HullanRectTrasformExtensions::IsFullyVisible(child)) break;
    Widget& content = *scroll->_content;
    // Zero when the content fits into the view, so it then stays in place. Content of 3000 in a
    // view of 1000 leaves 2000 to pass, which is 40 a frame at a speed of 0.02.
    const float range = std::max(0.f, content.size().y - scroll->widget().size().y);
    content.SetPosition(content.position() + engine::Vec2(0, direction * scrollSpeed * range));
    co_await engine::NextFrame();
  }
}

}  // namespace game
