/*
 * Builds the shop's screen from its categories, pages and items, and steers what is on show.
 * CreateItemsUI drops the old views, then makes a view for each category, an object for each page
 * and a cell for each item on it, and announces the result at the end. Opening on a given page or
 * category wakes the canvas first and turns the page only once the canvas is active. The active
 * category is kept as a name, where an empty one stands for the first category; the current
 * scroller, page and title all derive from it.
 */
#include "engine/ui/toggle.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/tasks/sequence.h"
#include "foundation/util/scene/solo_behaviour_extensions.h"
#include "foundation/util/ui/adjust_grid_layout_cell_size.h"
#include "kits/shop/render/shop_renderer_controller.h"
#include "kits/shop/screen/category_scroll_view_manager.h"
#include "kits/shop/screen/shop_item_ui.h"
#include "kits/shop/screen/shop_view_canvas_referencer.h"
#include "kits/shop/shop_controller.h"

namespace Velkor::Orvan::Shop {
namespace {

using engine::Callback;
using engine::Ref;
using engine::SceneObject;
using engine::Template;
using engine::ui::PagedScroller;

// Counted from the moment the shop is found open, not from the call that opens it.
constexpr float kPageTurnDelay = 1;
/// How much of the canvas's height a category's view takes, from the bottom.
constexpr float kViewShare = 0.68f;

/// Named before it wakes: a page's buttons read its name.
SceneObject& InstantiateAs(SceneObject& parent, const Template& recipe, std::string name) {
  return parent.Instantiate({std::move(name), recipe.build});
}

void SetUpDots(CategoryScrollViewManager& view, int pageCount) {
  const Ref<SceneObject> row = view.horizontalScrollSnap ? view.horizontalScrollSnap->_pagination : nullptr;
  // A row that already has one dot for each page is kept; any other count has it emptied and
  // filled anew.
  if (!row || row->childCount() == pageCount || !view.dotTemplate) return;
  for (const auto& dot : row->Children()) dot->DestroyNow();
  for (int page = 0; page < pageCount; ++page) {
    auto& dot = row->Instantiate(view.dotTemplate).Require<engine::ui::Toggle>();
    // A new row starts with page 0 lit, and its dots take no presses.
    dot.SetOn(page == 0);
    dot.SetInteractable(false);
  }
}

}  // namespace

void ShopController::OpenShop() {
  if (shopViewCanvas) shopViewCanvas->OpenShopAnimated();
}

void ShopController::OpenShopOnPage(int page) {
  OpenShop();
  // Without MultiPages the page is ignored and the shop simply opens.
  if (MultiPages) AfterOpening(kPageTurnDelay, Callback(this, &ShopController::TurnToPage, page));
}

void ShopController::OpenShopOnCategory(ShopCategory* category, int page) {
  OpenShop();
  if (!useCategories) return;
  // Shown before the wait, because TurnToPage asks for the current scroller when it runs and must
  // find this category's.
  ShowCategory(category);
  AfterOpening(kPageTurnDelay, Callback(this, &ShopController::TurnToPage, page));
}

void ShopController::OpenShopOnCategory(int category, int page) {
  // A bad index does not even open the shop: with three categories, 0 to 2 pass and 3 does
  // nothing.
  if (category >= 0 && category < std::ssize(categories)) OpenShopOnCategory(&categories[category], page);
}

void ShopController::AfterOpening(float seconds, engine::Action action) {
  Hullan::Tools::Extensions::SoloBehaviourExtensions::Wait(
      *this, [this] { return IsOpen(); },
      [seconds, action = std::move(action)] { Sequence::Run(action, seconds); });
}

void ShopController::TurnToPage(int page) {
  // Looked up only now, so the turn applies to whichever category is active when the delay ends.
  if (const auto scroller = GetCurrentScrollView()) scroller->ChangePage(page);
}

void ShopController::CloseShop() {
  if (shopViewCanvas) shopViewCanvas->CloseShopAnimated();
}

// Goes by the canvas object being active, not by how far its animation has come.
bool ShopController::IsOpen() const { return shopViewCanvas && shopViewCanvas->object().activeInHierarchy(); }

void ShopController::ShowCategory(ShopCategory* category) {
  if (!category) return;
  // Compared before the name is overwritten. While the name is empty the first category counts as
  // active, so showing that one is no switch.
  const bool switched = GetActiveCategory() != category;
  _activeCategory = category->name;
  for (const ShopCategory& each : categories) {
    // Views are matched by name, so two categories of the same name would show together.
    if (each.instance) each.instance->object().SetActive(each.name == category->name);
  }
  SetSelectedPreviewItem(GetSelectedItem(category), false);
  if (switched && IsOpen()) LetGoOfHiddenTabs();
  // Runs even if the category was active already, so showing it again still passes on the current
  // page.
  if (const auto scroller = GetCurrentScrollView()) OnShopPageChangeEvent(scroller->currentPage());
}

void ShopController::ShowCategory(int index) {
  const bool known = index >= 0 && index < std::ssize(categories);
  // An unknown index stores 0 but leaves the category on show as it is.
  _curIndexPage = known ? index : 0;
  if (known) ShowCategory(&categories[index]);
}

// The result points into `categories`, so don't keep it across a change to that list.
ShopCategory* ShopController::GetActiveCategory() {
  return _activeCategory.empty() && !categories.empty() ? &categories.front() : GetCategory(_activeCategory);
}

Ref<PagedScroller> ShopController::GetCurrentScrollView() {
  const ShopCategory* category = GetActiveCategory();
  return category && category->instance ? category->instance->horizontalScrollSnap : nullptr;
}

const ShopPage* ShopController::GetCurrentPage() {
  const ShopCategory* category = GetActiveCategory();
  if (!category || category->pages.empty()) return nullptr;
  const auto scroller = GetCurrentScrollView();
  const int lastPage = static_cast<int>(category->pages.size()) - 1;
  // Clamped to the list: with three pages, a scroller at 5 gives the page at 2, and one at -1, or
  // no scroller, gives the first.
  return &category->pages[std::clamp(scroller ? scroller->currentPage() : 0, 0, lastPage)];
}

std::string ShopController::GetCurrentPageName() {
  const ShopPage* page = GetCurrentPage();
  return page && !page->name.empty() ? page->name : "Items";
}

void ShopController::ShowCurrentPageName() {
  const ShopCategory* category = GetActiveCategory();
  if (category && category->instance && category->instance->pageTitleText) {
    category->instance->pageTitleText->SetText(GetCurrentPageName());
  }
}

void ShopController::CreateItemsUI(bool force) {
  // Changed items need `force`, since the check looks at page counts and not at cells.
  if (!force && ScreenMatchesPages()) return;
  DropScreen();
  for (ShopCategory& category : categories) {
    // A category without a template or pages ends the whole build: earlier ones keep their views,
    // and the dots and notifications below are skipped.
    if (!shopViewCanvas || !category.scrollViewTemplate || category.pages.empty()) return;
    BuildCategory(category);
  }
  SetupPaginationDots();
  CallAfter(0, Callback(this, &ShopController::AutoAdjustCellSize));
  foundation::EventDispatcher::Trigger(SHOP_CELLS_FILLED_NOTIFICATION);
  OnShopCellsCreated.Invoke();
}

// With no categories at all this holds, so an unforced call then builds nothing.
bool ShopController::ScreenMatchesPages() const {
  return std::ranges::all_of(categories, [](const ShopCategory& category) {
    return category.instance && category.instance->pagesHolder->childCount() == std::ssize(category.pages);
  });
}

void ShopController::DropScreen() {
  if (shopViewCanvas) {
    for (const auto& child : shopViewCanvas->object().Children()) {
      // Other children of the canvas are left alone.
      if (child->Get<CategoryScrollViewManager>()) child->DestroyNow();
    }
  }
  // The items outlive the views, so their lists are emptied before new cells are built for them.
  for (const ShopItemPtr& item : items) item->renderers.clear();
  if (_renderer3D) _renderer3D->ClearAll();
  // From here the first category counts as active again, which BuildCategory relies on to choose
  // the view that wakes.
  _activeCategory.clear();
}

void ShopController::BuildCategory(ShopCategory& category) {
  // It sleeps until it is whole, so that its buttons first wake to a page that has its cells.
  const auto buildAsleep = [&category](SceneObject& root) {
    category.scrollViewTemplate.build(root);
    root.SetActive(false);
  };
  SceneObject& root = shopViewCanvas->object().Instantiate({category.name + " Scrollview", buildAsleep});
  auto& view = root.Require<CategoryScrollViewManager>();
  // With zero offsets the view fills its anchors exactly: the full width and, on a canvas 1000
  // high, the lowest 680.
  view.widget().SetAnchors({0, 0}, {1, kViewShare}).SetOffsets({0, 0}, {0, 0});
  // These go in ahead of CreateUI, so that they are in place when it runs.
  view.category = category.name;
  view.moveCategoryScrollViewDownIfCategoriesEnabled = moveCategoryScrollViewDownIfCategoriesEnabled;
  view.categoryScrollviewOffset = categoryScrollviewOffset;
  view.CreateUI();
  // Must be set before the loop, as BuildPage reaches the pages' holder through it.
  category.instance = view;

  for (int index = 0; ShopPage & page : category.pages) {
    // Numbered from 0 by place in the list. BuildPage compares this with each item's pageIndex, so
    // it has to come first.
    page.index = index++;
    BuildPage(category, page);
  }
  root.SetActive(&category == GetActiveCategory());
}

void ShopController::BuildPage(const ShopCategory& category, ShopPage& page) {
  page.pageObject = InstantiateAs(*category.instance->pagesHolder, page.pageTemplate, page.name);
  page.cellsHolder = page.pageObject->Require<ShopPageUIRefs>().cellsHolder;
  for (const auto& placeholder : page.cellsHolder->Children()) placeholder->DestroyNow();
  for (const ShopItemPtr& item : items) {
    // Without MultiPages a page takes every item. With it, an item of page 1 in one category lands
    // only on the page with index 1 of that category.
    if (!MultiPages || (item->pageIndex == page.index && item->categoryName == category.name))
      BuildCell(*page.cellsHolder, item);
  }
}

void ShopController::BuildCell(SceneObject& holder, const ShopItemPtr& item) {
  // The item knows its controller before a cell is given it.
  item->SetShopController(*this);
  InstantiateAs(holder, shopItemUi, item->id).Require<ShopItemUI>().SetItem(item);
  SaveItem(item);
}

void ShopController::SetupPaginationDots() {
  if (!MultiPages) return;
  for (const ShopCategory& category : categories) {
    if (category.instance) SetUpDots(*category.instance, static_cast<int>(category.pages.size()));
  }
}

void ShopController::AutoAdjustCellSize() {
  if (!shopViewCanvas) return;
  for (const auto& grid : shopViewCanvas->object().GetAllInChildren<Tools::UI::AdjustGridLayoutCellSize>()) {
    grid->UpdateCellSize();
  }
}

engine::Task ShopController::AutoAdjustCellSizeCoroutine() {
  // The canvas is checked after the wait, so one that has gone by then is no trouble.
  co_await engine::NextFrame();
  AutoAdjustCellSize();
}

}  // namespace Velkor::Orvan::Shop
