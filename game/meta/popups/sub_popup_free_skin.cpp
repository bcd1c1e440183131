/*
 * Offers one locked item, and unlocks it once an ad has been watched to its end. `Show` draws the
 * item and starts its render, `OnRewardedClicked` opens the ad, and `OnRewardedEnded` grants the
 * item and closes through `Hide`. `_open` pairs each `Show` with one `Hide`, and `_rewardedItem`
 * outlives the closing, until the next draw replaces it.
 */
#include "game/meta/popups/sub_popup_free_skin.h"

#include "engine/core/log.h"
#include "foundation/util/collections/list_extension.h"
#include "game/flow/game_controller.h"
#include "game/meta/preview/skin_presentation.h"
#include "game/meta/shop/sub_shop_controller.h"
#include "sdk/monetization/varnex/ad_manager.h"

namespace game {
namespace {

namespace popups = Velkor::Orvan::PopupsManager;

constexpr float kSkinScale = 1.5f;
constexpr float kPictureScale = 0.75f;

SubShopItemPtr DrawReservedItem(std::optional<std::string_view> category) {
  auto items = SubShopController::Instance().GetAllSubShopItem();
  std::erase_if(items, [&](const SubShopItemPtr& item) {
    // Drops whatever is not reserved, is already unlocked, or is of another category than the one
    // asked for. Without a category the last test is skipped.
    return item->TownType != TownType::Rewarded || item->IsUnlocked() ||
           (category && item->categoryName != category);
  });
  return items.empty() ? nullptr : Velkor::Tools::Extensions::ListExtension::RandomElement(items);
}

}  // namespace

SubShopItemPtr SubPopupFreeSkin::GetItemByCategory(std::string_view category) {
  return DrawReservedItem(category);
}

SubShopItemPtr SubPopupFreeSkin::GetRandomRewardedItem() { return DrawReservedItem(std::nullopt); }

void SubPopupFreeSkin::Show() {
  if (_open) return;
  _rewardedItem = _nbOpenTime == 0 ? GetItemByCategory(kSkins) : nullptr;
  // Also reached when every reserved skin is unlocked, so that the first showing can still offer a
  // trail or a tag.
  if (!_rewardedItem) _rewardedItem = GetRandomRewardedItem();
  if (!_rewardedItem) return;

  // Counted only once there is an item, so a call that finds nothing does not use up the
  // preference for a skin.
  ++_nbOpenTime;
  _open = true;
  _rewardedWatched = false;
  object().SetActive(true);
  animator->SetTrigger("open");
  OnPopupShow.Invoke();
  ShowItem();
}

void SubPopupFreeSkin::ShowItem() {
  const std::string& category = _rewardedItem->categoryName;
  const bool skin = category == kSkins;
  _skintextGo->SetActive(skin);
  _trailtextGo->SetActive(category == kTrails);
  // Takes every category that is neither skins nor trails, so exactly one caption is on.
  _tagtextGo->SetActive(!skin && category != kTrails);

  SubShopController::Instance().StartRendering(_rewardedItem, ShopItemStatus::Unlocked,
                                               {.rawImage = image3D, .isCellView = true});
  image2D->object().SetActive(false);
  image3D->object().SetActive(true);
  image3D->transform().SetLocalScale(engine::Vec3(skin ? kSkinScale : kPictureScale));
  if (skin) {
    StartTask(SkinPresentation::Begin(_rewardedItem));
  } else {
    popups::ShowFlatItem(*_rewardedItem, *image3D);
  }
}

void SubPopupFreeSkin::OnRewardedClicked() {
  engine::Log::Info("!@ free reward");
  Varnex::ADManager::Instance().OpenAd(kPlacement,
                                       engine::Callback(this, &SubPopupFreeSkin::OnRewardedEnded));
}

void SubPopupFreeSkin::OnRewardedEnded(bool watched) {
  // The flag is set only when the first two tests pass. An ad that was broken off leaves it false
  // and the offer open, while a second callback in the same showing grants nothing more.
  if (!watched || !_rewardedItem || std::exchange(_rewardedWatched, true)) return;
  auto& shop = SubShopController::Instance();
  shop.UnlockItem(_rewardedItem, true);
  OnFreeSkinUnlocked.Invoke(_rewardedItem->id);
  GameController::Instance()->SetWatchedRewarded(true);
  // Comes after the flag is set, as `Hide` reports it, and before the shop opens, as `Hide`
  // returns to the menu and stops this render.
  Hide();
  if (skinUnlockedAction != UnlockedAction::OpenShop) return;
  shop.OpenShopOnItem(_rewardedItem);
  _rewardedItem->Select();
}

void SubPopupFreeSkin::Hide() {
  if (!std::exchange(_open, false)) return;
  GameController::Instance()->ReturnToMenu(false);
  SubShopController::Instance().StopRendering(_rewardedItem, ShopItemStatus::Unlocked, image3D);
  popups::ReportFreeSkinClosed(*_rewardedItem, _rewardedWatched);
  // The presentation may still be waiting to begin.
  StopAllTasks();
  // Called for flat items too, where it does nothing if there is no animator.
  SkinPresentation::End(_rewardedItem);
  animator->SetTrigger("close");
}

}  // namespace game
