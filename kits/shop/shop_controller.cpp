// Items and their selection. The screen is in `shop_controller_screen.cpp` and the previews are in
// `shop_controller_previews.cpp`.
#include "kits/shop/shop_controller.h"

#include "foundation/cache/data_cache.h"
#include "foundation/core/event_dispatcher.h"
#include "kits/shop/render/shop_renderer_controller.h"
#include "kits/shop/screen/shop_item_ui.h"
#include "kits/shop/screen/shop_view_canvas_referencer.h"
#include "kits/shop/shop_log.h"
#include "sdk/monetization/analytics/analytics_center.h"

namespace Velkor::Orvan::Shop {
namespace {

using foundation::EventDispatcher;

// For the category "Main" this gives "VelkorShopSelectedItem-main".
std::string SelectionKey(const ShopCategory& category) {
  return std::string(ShopController::ItemSelectedKey) + category.saveKey;
}

}  // namespace

void ShopController::OnWake() {
  // The renderer outlives scenes, and may still hold the objects of an earlier shop.
  renderer3D().object().DestroyNow();
  OnOpenShop.Add(this, &ShopController::KeepFigures, true);
  OnCloseShop.Add(this, &ShopController::KeepFigures, false);
  // The loops below use each item without a null check, so empty entries have to go first.
  std::erase_if(items, [](const ShopItemPtr& item) { return !item || item->id.empty(); });
  UpdateRefs();
  CreateItemsUI(true);
  for (const ShopCategory& category : categories) RestoreSelection(category);
  // Set before the event, so that its listeners already find the shop initialized. The canvas
  // waits for this flag before it redraws.
  _initialized = true;
  OnShopInitialized.Invoke();
}

void ShopController::OnEnabled() {
  ShowCurrentPageName();
  // The flag is true just once, so the first enabling skips the redraw and each later one redraws
  // every item.
  if (!std::exchange(_firstEnable, false)) UpdateShopUI();
}

void ShopController::RestoreSelection(const ShopCategory& category) {
  if (GetSelectedItem(&category)) return;
  const ShopItemPtr saved = GetItem(DataCache::GetValue(SelectionKey(category)).ToText());
  // The default steps in when the saved id matches no item, when its item now belongs to another
  // category, or when that item is locked. A restored selection goes through `SelectItem`, so it
  // is announced like any other.
  if (!saved || saved->categoryName != category.name || !SelectItem(saved)) SelectDefaultItem(&category);
}

void ShopController::UpdateRefs() {
  // The canvas is inactive while the shop is closed, so a search of active objects alone would
  // miss it.
  if (!shopViewCanvas)
    shopViewCanvas = engine::Scenes::Find<ShopViewCanvasReferencer>(engine::Inactive::Include);
  if (shopViewCanvas) CompleteFrom(*shopViewCanvas);
}

ShopItemPtr ShopController::GetItem(std::string_view id) const {
  const auto found = std::ranges::find(items, id, &ShopItem::id);
  return found == items.end() ? nullptr : *found;
}

// The pointer leads into `categories`, so it holds only until that vector is resized or
// reassigned.
ShopCategory* ShopController::GetCategory(std::string_view name) {
  const auto found = std::ranges::find(categories, name, &ShopCategory::name);
  return found == categories.end() ? nullptr : &*found;
}

ShopItemPtr ShopController::GetSelectedItem(const ShopCategory* category) const {
  if (!category && categories.empty()) return nullptr;
  // `find` rather than `[]`, so that asking about a category with no selection adds no empty
  // entry.
  const auto found = _selectedItem.find((category ? *category : categories.front()).name);
  return found == _selectedItem.end() ? nullptr : found->second;
}

int ShopController::CountUnlockedItems() const {
  return static_cast<int>(std::ranges::count_if(items, &ShopItem::IsUnlocked));
}

int ShopController::GetNbNewItems() const {
  return static_cast<int>(std::ranges::count_if(items, &ShopItem::IsNewlyUnlocked));
}

bool ShopController::SelectItem(std::string_view itemId) {
  const ShopItemPtr item = GetItem(itemId);
  // An item that is already selected succeeds here without touching the large view, unlike in the
  // other overload.
  return (item && GetCategory(item->categoryName) && item->status() == ShopItemStatus::Selected) ||
         SelectItem(item);
}

bool ShopController::SelectItem(const ShopItemPtr& item) {
  if (!item) {
    LogShop("Item not found: Can not select");
    return false;
  }
  const ShopCategory* category = GetCategory(item->categoryName);
  if (!category) return false;

  // Selecting the current item again saves and announces nothing. When locked items can be
  // previewed, the large view may have moved on to one of them, so it is brought back.
  if (const ShopItemPtr current = GetSelectedItem(category); current && current->id == item->id) {
    if (canPreviewLockedItems) SetSelectedPreviewItem(current, false);
    return true;
  }
  if (!item->IsUnlocked()) {
    LogShop("Item `{}' is not unlocked: Can not select", item->id);
    return false;
  }

  // The change is complete and stored before anything is announced, so listeners that ask for the
  // selection get the new item.
  ChangeSelection(*category, item);
  // A selection in a category that is not on show leaves the large view alone.
  if (category == GetActiveCategory()) SetSelectedPreviewItem(item, false);

  LogShop("Selected item: {}", item->id);
  AnalyticsCenter::SetUserProperty("shop item", item->id);
  EventDispatcher::Trigger(SHOP_ITEM_SELECTED_NOTIFICATION, item->id);
  OnItemSelected.Invoke(item->id);
  return true;
}

// With A selected and B chosen, the map takes B, B becomes Selected, and A then goes back to
// Unlocked. The item must differ from the current one, or the last step would leave it merely
// Unlocked; `SelectItem` returns early in that case.
void ShopController::ChangeSelection(const ShopCategory& category, const ShopItemPtr& item) {
  const ShopItemPtr previous = std::exchange(_selectedItem[category.name], item);
  item->SetStatus(ShopItemStatus::Selected);
  if (item->shopItemUi) item->shopItemUi->EnableNewItemNotificationUI(false);
  item->UpdateUI();
  SaveItem(item);
  if (previous) {
    previous->SetStatus(ShopItemStatus::Unlocked);
    previous->UpdateUI();
    SaveItem(previous);
  }
  DataCache::CacheValue(SelectionKey(category), item->id);
}

void ShopController::SelectDefaultItem(const ShopCategory* category) {
  if (!category) return;
  const auto first = std::ranges::find(items, category->name, &ShopItem::categoryName);
  if (first == items.end()) return;
  const ShopItemPtr item = *first;
  // Unlocking has to come first, as `SelectItem` refuses a locked item.
  if (!item->IsUnlocked()) item->Unlock(false);
  item->Select();
  SaveItem(item);
}

bool ShopController::UnlockItem(const ShopItemPtr& item, bool displayNotificationUI) {
  // When the item refuses to unlock, nothing is announced or saved.
  if (!item || !item->Unlock(displayNotificationUI)) return false;
  EventDispatcher::Trigger(SHOP_ITEM_UNLOCKED_NOTIFICATION, item->id);
  SaveItem(item);
  return true;
}

bool ShopController::IsItemUnlocked(const ShopItemPtr& item) const {
  return item && item->status() != ShopItemStatus::Locked;
}

void ShopController::ClickedLocked(const ShopItemPtr& item) {
  if (!item) return;
  if (canPreviewLockedItems) SetSelectedPreviewItem(item, false);
  EventDispatcher::Trigger(LOCKED_SHOP_ITEM_CLICKED_NOTIFICATION, item->id);
  OnLockedItemClicked.Invoke(item->id);
}

void ShopController::UnlockAllItems() {
  for (const ShopItemPtr& item : items) item->Unlock(false);
  Rebuild();
}

void ShopController::LockAllItems() {
  for (const ShopItemPtr& item : items) item->Lock();
  Rebuild();
}

// The widgets are found before the cells are built, and the cells exist before they are drawn. The
// preview is forced because the selected item may be the same while its status has changed.
void ShopController::Rebuild() {
  UpdateRefs();
  CreateItemsUI(true);
  UpdateShopUI(true);
  SetSelectedPreviewItem(GetSelectedItem(GetActiveCategory()), true);
}

void ShopController::ResetNewItems() {
  for (const ShopItemPtr& item : items) {
    item->ForgetNewlyUnlocked();
    // The item has already forgotten that it is new, so the cell only needs to hide its badge.
    if (item->shopItemUi) item->shopItemUi->HideBadge();
  }
}

// Without `updateAllItems` the cells stay as they are, but the counter is still rewritten and the
// update announced. With 3 of 12 items unlocked the counter reads "3/12".
void ShopController::UpdateShopUI(bool updateAllItems) {
  LogShop("Updating global UI (updateAllItems = {})", updateAllItems ? "True" : "False");
  if (updateAllItems) {
    for (const ShopItemPtr& item : items) item->UpdateUI();
  }
  if (NbItemsUnlockedText)
    NbItemsUnlockedText->SetText(fmt::format("{}/{}", CountUnlockedItems(), items.size()));
  EventDispatcher::Trigger(SHOP_UI_UPDATED_NOTIFICATION);
  OnShopUIUpdate.Invoke();
}

}  // namespace Velkor::Orvan::Shop
