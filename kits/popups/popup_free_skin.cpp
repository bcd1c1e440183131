/*
 * Draws a random locked item of the rewarded type, previews it while the pop-up is open, and
 * reports the outcome on closing. `CanBeShown` and `Show` draw separately, so the item offered can
 * differ from the one that made the check pass.
 */
#include "kits/popups/popup_free_skin.h"

#include "foundation/util/collections/list_extension.h"
#include "kits/shop/shop_controller.h"
#include "sdk/monetization/analytics/analytics_center.h"
#include "sdk/monetization/monetization_manager.h"

namespace Velkor::Orvan::PopupsManager {

void PopupFreeSkin::Show() {
  auto item = GetRandomRewardedItem();
  if (!item) return;
  Popup::Show();
  StartPreview(std::move(item));
  _rewardedWatched = false;
}

void PopupFreeSkin::Hide() {
  Popup::Hide();
  // The report comes before `StopPreview`, which ends the preview that it reads; with nothing
  // previewed, none is sent.
  if (previewed()) ReportFreeSkinClosed(*previewed(), _rewardedWatched);
  StopPreview();
}

bool PopupFreeSkin::CanBeShown() {
  auto& monetization = MonetizationManager::Instance();
  return Popup::CanBeShown() && monetization.IsCorrectlyInit() && monetization.IsRewardedReady() &&
         GetRandomRewardedItem();
}

Shop::ShopItemPtr PopupFreeSkin::GetRandomRewardedItem() {
  auto candidates = Shop::ShopController::Instance().GetAllItems();
  std::erase_if(candidates, [](const auto& item) {
    return item->type != Shop::ShopItemType::Rewarded || item->IsUnlocked();
  });
  // An empty list is answered here, before the random pick.
  return candidates.empty() ? nullptr : Tools::Extensions::ListExtension::RandomElement(candidates);
}

void ReportFreeSkinClosed(const Shop::ShopItem& offered, bool rewardedWatched) {
  AnalyticsCenter::SendGamePlayEvent("popup free skin closed", 1,
                                     {{"rewarded watched", rewardedWatched}, {"skin unlocked", offered.id}});
}

}  // namespace Velkor::Orvan::PopupsManager
