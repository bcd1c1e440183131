/*
 * Puts an ad in front of the random unlock: a press opens the ad, and the inherited press follows
 * only once OnAdEnded reports a reward.
 */
#include "kits/shop/unlock/unlock_random_rewarded_item_button.h"

#include <array>

#include "engine/core/log.h"
#include "kits/shop/shop_controller.h"
#include "sdk/monetization/varnex/ad_manager.h"

namespace Velkor::Orvan::Shop {
namespace {

constexpr std::array kPlacementOfTab{"skin_mfzs", "dj_mfzs", "home_mfzs"};

}  // namespace

void UnlockRandomRewardedItemButton::OnEnabled() {
  const int tab = ShopController::Instance().CurIndexPage();
  engine::Log::Info("[page name]{}", tab);
  // Set before the inherited OnEnabled, which calls UpdateButtonState and so asks for this
  // placement's ad. A tab past the end of the list keeps the earlier placement.
  if (tab < std::ssize(kPlacementOfTab)) _curRewardType = kPlacementOfTab[tab];
  SubUnlockRandomItemButton::OnEnabled();
}

void UnlockRandomRewardedItemButton::UpdateButtonState() {
  SetScale(!GetUnlockableItems().empty() && Varnex::ADManager::Instance().IsAdReady(_curRewardType));
  SubUnlockRandomItemButton::UpdateButtonState();
}

void UnlockRandomRewardedItemButton::SetScale(bool isActive) {
  transform().SetLocalScale(isActive ? engine::Vec3(1, 1, 0) : engine::Vec3(0));
}

void UnlockRandomRewardedItemButton::Onclick() {
  if (walking()) return;
  // Checked before the ad, so that the player does not watch one with nothing left to win.
  if (GetUnlockableItems().empty()) return UpdateButtonState();
  Varnex::ADManager::Instance().OpenAd(_curRewardType,
                                       engine::Callback(this, &UnlockRandomRewardedItemButton::OnAdEnded));
}

void UnlockRandomRewardedItemButton::OnAdEnded(bool rewarded) {
  // The candidates are gathered afresh here, after the ad.
  if (rewarded) SubUnlockRandomItemButton::Onclick();
}

}  // namespace Velkor::Orvan::Shop
