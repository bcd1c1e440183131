#pragma once

#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"
#include "kits/shop/items/shop_item.h"
#include "kits/shop/screen/item_view.h"

namespace sdk {
class InAppPurchasePriceTextSetter;
}

namespace Velkor::Orvan::Shop {

/// One cell of the shop's grid. It also draws its item into the widgets of other screens. While it is
/// inactive its own 3D preview is neither built nor filmed.
class ShopItemUI : public engine::ui::OnWidget<engine::Behaviour> {
 public:
  using Holder = engine::Ref<engine::SceneObject>;
  using AnimatorRef = engine::Ref<engine::Animator>;

  // Set by the scene. Any may be missing.
  engine::Ref<engine::ui::Label> nameText;
  engine::Ref<engine::ui::Label> descriptionText;
  engine::Ref<engine::ui::Image> previewImage;
  AnimatorRef CellItemPreviewAnimator;
  engine::Ref<engine::ui::TextureImage> rawImageToDrawTexture;
  /// One of these shows at a time, by the item's status and, while it is locked, its type.
  Holder LockedUIHolder, UnlockedUIHolder, SelectedUIHolder;
  Holder RewardedLockedUIHolder, MultiRewardedLockedUIHolder, PremiumLockedUIHolder;
  Holder VelkorLockedUIHolder, FacebookLockedUIHolder, TwitterLockedUIHolder, InstagramLockedUIHolder,
      YoutubeLockedUIHolder;
  engine::Ref<engine::ui::Label> multiRewardedCountText;
  engine::Ref<sdk::InAppPurchasePriceTextSetter> premiumTextPrice;
  /// The "new" badge.
  Holder notificationUIImage;
  /// Lit while a random unlock passes over the cell.
  Holder randomUnlockAnimationIndicator;

  const ShopItemPtr& item() const { return _item; }
  /// Links both ways, and draws.
  virtual void SetItem(ShopItemPtr item);

  // With no item these do nothing, and answer false.
  virtual void OnClick();
  bool SelectItem();
  bool UnlockItem(bool displayNotif = false) { return _item && _item->Unlock(displayNotif); }
  /// Stores the badge too.
  virtual void EnableNewItemNotificationUI(bool enable);
  /// Without storing it.
  void HideBadge();
  virtual void EnableRandomAnimationIndicator(bool enable);

  virtual void UpdateUI();
  virtual void AutoSetUIForState(ShopItemStatus status, bool forceCreate);
  /// An item that is `newlyUnlocked` looks locked until the cell is wholly on screen, and then plays its
  /// unlocking.
  virtual void SetUIForState(ShopItemStatus status, const ItemView& view, bool newlyUnlocked,
                             bool forceCreate);
  void SetPreviewImageState(ShopItemStatus status, const ItemView& view, bool newlyUnlocked);
  /// A frame later, when the object has surely been shown.
  virtual void Animate3DObjectIfNeeded(ShopItemStatus status, AnimatorRef animator3D, bool newlyUnlocked);
  /// Forgets that the item is new; half a second later plays the unlocking, and then redraws.
  virtual void AnimateUnlock(AnimatorRef animator, AnimatorRef animator3D);

  /// The object's own animator, or else the first beneath it. Each object is searched once.
  AnimatorRef Get3DObjectAnimator(engine::Ref<engine::SceneObject> obj);
  /// That of the first object that the item was drawn with.
  AnimatorRef GetFirstAnimator() const;
  bool isVisibleonUI() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  /// Sets the trigger of the 3D object's state, and clears those of its others.
  virtual void Trigger3DState(engine::Animator& animator3D, ShopItemStatus status);

 private:
  ItemView ownView() const;
  void ShowHolders();
  void ShowRender(ShopItemStatus status, engine::ui::TextureImage& image, bool newlyUnlocked,
                  bool forceCreate);
  void Pose3DObject(ShopItemStatus status, AnimatorRef animator3D, bool newlyUnlocked);
  engine::Task GreetItem();
  engine::Task AnimateUnlockOnceSeen(AnimatorRef animator, AnimatorRef animator3D);
  void PlayUnlocking(AnimatorRef animator, engine::AnimatorId locked, engine::AnimatorId unlocked,
                     engine::AnimatorId unlocking);
  AnimatorRef FindAnimator(const engine::SceneObject& obj) const;

  ShopItemPtr _item;
  std::vector<std::pair<engine::Ref<engine::SceneObject>, AnimatorRef>> _3DObjectAnimator;
  /// The badge has been read since the cell was last enabled.
  bool _enabledTreated = false;
};

/// What a cell's button calls.
class ShopItemUIButtonBridge final : public engine::Component {
 public:
  // Set by the scene.
  /// The one on this object when left empty.
  engine::Ref<ShopItemUI> _shopItemUi;

  void OnClick();
};

}  // namespace Velkor::Orvan::Shop
