#pragma once

#include <memory>

#include "foundation/util/scene/typed_events.h"
#include "kits/popups/item_popup.h"

namespace Velkor::Orvan::PopupsManager {

/// Offers a locked item of the rewarded type for an ad. Playing the ad and granting the item are left to a
/// subclass.
class PopupFreeSkin : public ItemPopup {
 public:
  /// What is to follow a free unlock.
  enum class UnlockedAction { None, ShowNewSkinPopup, OpenShop };

  // Set by the scene.
  UnlockedAction skinUnlockedAction = UnlockedAction::None;
  Hullan::Tools::Extensions::ScenixStringEvent OnFreeSkinUnlocked;

  /// Does nothing when there is no item to offer.
  void Show() override;
  void Hide() override;
  bool CanBeShown() override;

  virtual void OnRewardedClicked() {}
  /// Drawn anew on each call; null when none is left.
  virtual Shop::ShopItemPtr GetRandomRewardedItem();

 protected:
  bool _rewardedWatched = false;
};

/// Tells analytics how the offer of a free item ended.
void ReportFreeSkinClosed(const Shop::ShopItem& offered, bool rewardedWatched);

}  // namespace Velkor::Orvan::PopupsManager
