/*
 * Limits the random unlock to one page of the active category, finding that page by climbing the
 * object tree and reading its name as a number.
 */
#include "kits/shop/unlock/sub_unlock_random_item_button.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/event_system.h"
#include "kits/shop/shop_controller.h"

namespace Velkor::Orvan::Shop {
namespace {

using engine::ui::EventSystem;

constexpr int kLevelsBelowPage = 3;

}  // namespace

engine::Task SubUnlockRandomItemButton::UnlockRandomAnimation(Cells items, engine::Action onFinished) {
  ShopController& shop = ShopController::Instance();
  shop.ShowCategory(shop.GetActiveCategory());
  EventSystem::Current().SetEnabled(false);
  // The base walk hands this callback to Land, which also runs when the walk is cut short, so
  // input comes back then too.
  engine::Task walk = UnlockRandomItemButton::UnlockRandomAnimation(std::move(items), [onFinished] {
    EventSystem::Current().SetEnabled(true);
    if (onFinished) onFinished();
  });
  co_await std::move(walk);
}

UnlockRandomItemButton::Cells SubUnlockRandomItemButton::GetUnlockableItems() const {
  return LockedCells([page = OwnPage()](const ShopItemPtr& item) {
    return item->pageIndex == page && InActiveCategory(*item);
  });
}

int SubUnlockRandomItemButton::OwnPage() const {
  const engine::SceneObject* page = &object();
  for (int level = 0; level < kLevelsBelowPage && page->parent(); ++level) page = page->parent();
  // A page named "2" gives 2; "Page 2" is not wholly a number and ends in the error and 0.
  if (const auto index = engine::ParseExactly<int>(page->name())) return *index;
  engine::Log::Error("Could not get page index");
  return 0;
}

}  // namespace Velkor::Orvan::Shop
