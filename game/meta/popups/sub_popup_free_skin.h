#pragma once

#include <string_view>

#include "game/meta/shop/sub_shop_item.h"
#include "kits/popups/popup_free_skin.h"

namespace game {

/// Between two races, offers for an ad one of the items that are reserved for ads. `GameController` shows it,
/// and goes back to the menu when it closes. Its animator gets the triggers "open" and "close".
class SubPopupFreeSkin final : public engine::Behaviour {
 public:
  using UnlockedAction = Velkor::Orvan::PopupsManager::PopupFreeSkin::UnlockedAction;

  static constexpr const char* kPlacement = "skin";

  // Set by the scene.
  /// The caption of each category.
  engine::Ref<engine::SceneObject> _skintextGo, _trailtextGo, _tagtextGo;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::Image> image2D;
  engine::Ref<engine::ui::TextureImage> image3D;
  /// Only `OpenShop` has an effect.
  UnlockedAction skinUnlockedAction = UnlockedAction::None;

  Hullan::Tools::Extensions::ScenixStringEvent OnFreeSkinUnlocked;
  engine::Event<> OnPopupShow;

  /// The first showing prefers a skin. Does nothing when there is no item to offer.
  void Show();
  void OnRewardedClicked();
  /// Once for each showing.
  void Hide();

  // Each draws among the reserved items that are still locked, and answers null when there is none.
  static SubShopItemPtr GetItemByCategory(std::string_view category);
  static SubShopItemPtr GetRandomRewardedItem();

 private:
  void ShowItem();
  void OnRewardedEnded(bool watched);

  SubShopItemPtr _rewardedItem;
  int _nbOpenTime = 0;
  bool _rewardedWatched = false;
  bool _open = false;
};

}  // namespace game
