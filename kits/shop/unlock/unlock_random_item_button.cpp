/*
 * Carries a random unlock from the press to the granted item. Onclick gathers the locked cells and
 * starts the walk, which moves a light among them at shrinking pauses and ends in Land, where the
 * item to grant is drawn. The running walk is held in `_walk`, and walking() only asks whether
 * that is set. Land empties it first, so a walk grants once, whether it ran its course or was cut
 * short by disabling or quitting.
 */
#include "kits/shop/unlock/unlock_random_item_button.h"

#include "engine/core/log.h"
#include "engine/ui/paged_scroller.h"
#include "foundation/util/collections/list_extension.h"
#include "kits/shop/shop_controller.h"

namespace Velkor::Orvan::Shop {

void UnlockRandomItemButton::OnEnabled() {
  if (!_button) _button = object().Require<engine::ui::Button>();
  UpdateButtonState();
}

void UnlockRandomItemButton::UpdateButtonState() {
  const std::size_t count = GetUnlockableItems().size();
  engine::Log::Info("GetUnlockableItems count {}", count);
  _button->SetInteractable(!walking());
  _button->object().SetActive(count > 0);
}

void UnlockRandomItemButton::Onclick() {
  if (walking()) return;
  Cells candidates = GetUnlockableItems();
  if (candidates.empty()) {
    _button->object().SetActive(false);
  } else if (object().activeInHierarchy()) {
    _walkTask = StartTask(UnlockRandomAnimation(std::move(candidates), {}));
  } else {
    // An ad may end after its button has gone out of sight.
    Grant(GetNextRandom(candidates, nullptr), candidates.size() == 1);
  }
}

engine::Task UnlockRandomItemButton::UnlockRandomAnimation(Cells items, engine::Action onFinished) {
  _walk = Walk{items, std::move(onFinished)};
  _button->SetInteractable(false);
  // The loop below needs two candidates, so a lone one is lit here.
  if (items.size() == 1) Light(items.front());

  float pause = startDelay;
  co_await engine::Seconds(pause);
  // Asked again after each pause, since `_walk->lit` may be read only while a walk is on.
  for (int step = 0; step < nbRepeat && items.size() > 1 && walking(); ++step) {
    Light(GetNextRandom(items, _walk->lit));
    // With the default settings the pauses run 0.4, 0.37, 0.34 and so on.
    pause -= delayChange;
    co_await engine::Seconds(pause);
  }
  Land();
}

// Needs a walk under way. A null cell just puts the old light out.
void UnlockRandomItemButton::Light(Cell cell) {
  if (_walk->lit) _walk->lit->EnableRandomAnimationIndicator(false);
  _walk->lit = cell;
  if (cell) cell->EnableRandomAnimationIndicator(true);
}

void UnlockRandomItemButton::Land() {
  // Taken first: the unlock may hide this very button, which would land again.
  const std::optional<Walk> walk = std::exchange(_walk, std::nullopt);
  if (!walk) return;
  _walkTask.Stop();
  if (walk->lit) walk->lit->EnableRandomAnimationIndicator(false);
  // Whatever a listener throws, the input must be given back.
  engine::Guarded("a random unlock", [&] {
    Grant(GetNextRandom(walk->candidates, walk->lit), walk->candidates.size() == 1);
    // Land also comes from OnDisabled and OnQuit, so the button is refreshed only if still
    // running.
    if (running()) UpdateButtonState();
  });
  if (walk->onFinished) walk->onFinished();
}

void UnlockRandomItemButton::Grant(Cell cell, bool alone) const {
  if (!cell) return;
  cell->UnlockItem(false);
  if (alone || autoSelectItem) cell->SelectItem();
}

UnlockRandomItemButton::Cell UnlockRandomItemButton::GetNextRandom(Cells list, Cell last) const {
  // The list is a copy, so the caller's stays whole. From A, B and C with B last, the draw is
  // between A and C; a null `last` removes nothing.
  if (list.size() > 1) std::erase(list, last);
  return list.empty() ? nullptr : Tools::Extensions::ListExtension::RandomElement(list);
}

UnlockRandomItemButton::Cells UnlockRandomItemButton::GetUnlockableItems() const {
  return LockedCells([page = PageOnShow()](const ShopItemPtr& item) { return item->pageIndex == page; });
}

UnlockRandomItemButton::Cells UnlockRandomItemButton::LockedCells(
    const std::function<bool(const ShopItemPtr&)>& offered) {
  Cells cells;
  for (const ShopItemPtr& item : ShopController::Instance().items) {
    // An item without a cell is passed over, as both the light and the unlock go through the cell.
    if (item->shopItemUi && offered(item) && !item->IsUnlocked()) cells.push_back(item->shopItemUi);
  }
  return cells;
}

int UnlockRandomItemButton::PageOnShow() {
  const auto scroller = ShopController::Instance().GetCurrentScrollView();
  // Pages count from 0, so -1 matches none of them.
  return scroller ? scroller->currentPage() : -1;
}

bool UnlockRandomItemButton::InActiveCategory(const ShopItem& item) {
  const ShopCategory* category = ShopController::Instance().GetActiveCategory();
  return category && category->name == item.categoryName;
}

}  // namespace Velkor::Orvan::Shop
