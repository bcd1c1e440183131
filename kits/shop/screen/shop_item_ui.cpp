/*
 * Draws a shop item into its cell, or into another view that is passed in, and plays its
 * unlocking. `UpdateUI` switches the status holders and then calls `SetUIForState`, which writes
 * the texts, sets the flat picture and shows the 3D render. A newly unlocked item is first posed
 * as locked; once the cell is wholly on screen its unlocking is triggered, and the end of the clip
 * calls `UpdateUI` again for the final look. `_enabledTreated` keeps redraws from starting that
 * sequence before the enabled cell has greeted its item.
 */
#include "kits/shop/screen/shop_item_ui.h"

#include "engine/ui/language.h"
#include "foundation/util/animation/animator_controller_extensions.h"
#include "foundation/util/scene/game_object_extensions.h"
#include "kits/game_link.h"
#include "kits/preview/on_screen.h"
#include "kits/shop/shop_controller.h"
#include "kits/shop/shop_log.h"
#include "sdk/monetization/iap/in_app_purchase_price_text_setter.h"

namespace Velkor::Orvan::Shop {
namespace {

using engine::Animator;
using engine::AnimatorId;
using engine::Callback;
using engine::Ref;
using engine::SceneObject;
using enum ShopItemStatus;

// Leaves the locked pose in view for a moment before the unlocking trigger fires.
constexpr float kUnlockingDelay = 0.5f;

void Show(Ref<SceneObject> holder, bool shown) {
  Tools::Extensions::GameObjectExtensions::SetActiveIfNeeded(holder, shown);
}

// A text the language table knows as a key is set as a key; any other is shown as it stands.
void Write(Ref<engine::ui::Label> label, const std::string& keyOrText) {
  if (!label) return;
  if (engine::ui::Language::Has(keyOrText)) {
    label->SetKey(keyOrText);
  } else {
    label->SetText(keyOrText);
  }
}

bool IsReady(Ref<Animator> animator) {
  return animator && animator->graph() && animator->object().activeInHierarchy();
}

// The resets come first because `trigger` may itself be in `among`, and the other order would
// clear it again.
void SetOnly(Animator& animator, AnimatorId trigger, std::initializer_list<AnimatorId> among) {
  for (const AnimatorId other : among) animator.ResetTrigger(other);
  animator.SetTrigger(trigger);
}

}  // namespace

void ShopItemUI::SetItem(ShopItemPtr item) {
  _item = std::move(item);
  // The item holds one link to a cell, so the cell set last takes it over.
  if (_item) _item->shopItemUi = this;
  UpdateUI();
}

void ShopItemUI::OnEnabled() { StartTask(GreetItem()); }

// The cell may be enabled before it is given an item, hence the wait.
engine::Task ShopItemUI::GreetItem() {
  while (!_item) co_await engine::NextFrame();
  Show(notificationUIImage, _item->IsNewlyUnlocked());
  // Set before the redraw, which starts an unlocking only when this is true. A redraw before this
  // point just poses the item as locked.
  _enabledTreated = true;
  UpdateUI();
  if (!_item->IsNewlyUnlocked()) co_return;
  const ShopRenderPtr renderer = _item->GetRenderer();
  const AnimatorRef animator3D = renderer ? Get3DObjectAnimator(renderer->rootObject()) : nullptr;
  co_await AnimateUnlockOnceSeen(CellItemPreviewAnimator, animator3D);
}

void ShopItemUI::OnDisabled() {
  _enabledTreated = false;
  if (!_item) return;
  // Both images are taken off the item's renders, the cell's own and the shop's large one.
  // Enabling the cell again redraws its own through `GreetItem`.
  _item->StopShowingOn(rawImageToDrawTexture);
  if (rawImageToDrawTexture) rawImageToDrawTexture->SetTexture(nullptr);
  if (const ShopController* shop = _item->shopController())
    _item->StopShowingOn(shop->SelectedItemPreviewRenderTexture);
}

void ShopItemUI::OnClick() {
  if (_item) _item->OnClick();
}

bool ShopItemUI::SelectItem() {
  // The badge and the item's new mark go only if the selection succeeded.
  if (!_item || !_item->Select()) return false;
  EnableNewItemNotificationUI(false);
  return true;
}

void ShopItemUI::EnableNewItemNotificationUI(bool enable) {
  if (!_item) return;
  _item->SetNewlyUnlocked(enable);
  Show(notificationUIImage, enable);
}

// Unlike `EnableNewItemNotificationUI`, this leaves the item's own mark as it is.
void ShopItemUI::HideBadge() { Show(notificationUIImage, false); }

void ShopItemUI::EnableRandomAnimationIndicator(bool enable) { Show(randomUnlockAnimationIndicator, enable); }

bool ShopItemUI::isVisibleonUI() const { return kits::IsOnScreen(widget()); }

ItemView ShopItemUI::ownView() const {
  return {previewImage, rawImageToDrawTexture, true, CellItemPreviewAnimator, nameText, descriptionText};
}

void ShopItemUI::UpdateUI() {
  if (!_item) return;
  ShowHolders();
  const ShopController* shop = _item->shopController();
  const bool drawnAsUnlocked = _item->status() == Selected && shop->useDifferentViewForSelectedItem;
  // An item with nothing to animate does not count as new here. Otherwise it would be drawn with
  // its locked picture and no clip would follow to replace it.
  const bool newlyUnlocked =
      _item->IsNewlyUnlocked() && (_item->cellAnimatorController || _item->animate3DObject);
  SetUIForState(drawnAsUnlocked ? Unlocked : _item->status(), ownView(), newlyUnlocked, false);
  LogShop("Updated item's cell UI: {}", _item->id);
}

// Each holder is set on every call, so the one for the previous status is hidden. A locked social
// item on Twitter, for instance, shows `TwitterLockedUIHolder` and hides the rest. A selected item
// keeps its selected holder even when `UpdateUI` draws it as unlocked.
void ShopItemUI::ShowHolders() {
  using Network = ShopItemSocialNetwork;
  const ShopItemStatus status = _item->status();
  const auto lockedAs = [&](ShopItemType type) { return status == Locked && _item->type == type; };
  const auto lockedOn = [&](Network network) {
    return lockedAs(ShopItemType::Social) && _item->socialNetwork == network;
  };

  if (lockedAs(ShopItemType::MultiRewarded) && multiRewardedCountText) {
    multiRewardedCountText->SetText(std::to_string(_item->GetRemainingRewardedToUnlock()));
  }
  if (lockedAs(ShopItemType::Premium) && premiumTextPrice) premiumTextPrice->inAppBundle = _item->iAPBundleId;

  Show(UnlockedUIHolder, status == Unlocked);
  Show(SelectedUIHolder, status == Selected);
  Show(LockedUIHolder, lockedAs(ShopItemType::Normal));
  Show(RewardedLockedUIHolder, lockedAs(ShopItemType::Rewarded));
  Show(MultiRewardedLockedUIHolder, lockedAs(ShopItemType::MultiRewarded));
  Show(PremiumLockedUIHolder, lockedAs(ShopItemType::Premium));
  Show(VelkorLockedUIHolder, lockedOn(Network::Velkor));
  Show(FacebookLockedUIHolder, lockedOn(Network::Facebook));
  Show(TwitterLockedUIHolder, lockedOn(Network::Twitter));
  Show(InstagramLockedUIHolder, lockedOn(Network::Instagram));
  Show(YoutubeLockedUIHolder, lockedOn(Network::Youtube));
}

// Draws the cell in a given status, whatever the item's own is. The holders stay as they are and
// no unlocking starts.
void ShopItemUI::AutoSetUIForState(ShopItemStatus status, bool forceCreate) {
  SetUIForState(status, ownView(), false, forceCreate);
}

void ShopItemUI::SetUIForState(ShopItemStatus status, const ItemView& view, bool newlyUnlocked,
                               bool forceCreate) {
  if (!_item) return;
  Write(view.nameText, _item->itemName);
  Write(view.descriptionText, _item->description);
  SetPreviewImageState(status, view, newlyUnlocked);
  // An inactive cell does not attach its own image, since `OnDisabled` has already run and would
  // not detach it. Images of other views are drawn regardless.
  const bool asleep = view.rawImage == rawImageToDrawTexture && !object().activeInHierarchy();
  if (view.rawImage && !asleep) ShowRender(status, *view.rawImage, newlyUnlocked, forceCreate);
}

void ShopItemUI::ShowRender(ShopItemStatus status, engine::ui::TextureImage& image, bool newlyUnlocked,
                            bool forceCreate) {
  const ShopRenderPtr renderer = _item->GetRendererFor(status, image.widget().size(), forceCreate);
  // Detaches the image from the item's other renders, such as the locked one after an unlock. With
  // no render it is detached from all of them and made transparent.
  _item->StopShowingOn(image, renderer);
  image.SetAlpha(renderer ? 1 : 0);
  if (!renderer) return;
  renderer->AddRenderDisplay(image);
  image.SetTexture(renderer->renderTexture);
  Animate3DObjectIfNeeded(status, Get3DObjectAnimator(renderer->object3D), newlyUnlocked);
}

void ShopItemUI::SetPreviewImageState(ShopItemStatus status, const ItemView& view, bool newlyUnlocked) {
  if (!_item) return;
  if (view.image) {
    // A new item keeps its locked picture until the redraw at the end of the unlocking clip. Its
    // colour and visibility already follow the real status.
    view.image->SetSprite(_item->GetSpriteFor(newlyUnlocked ? Locked : status));
    const bool shown = view.image->sprite() && _item->ShouldEnable2DImageFor(status, view.isCellView);
    view.image->SetColor(_item->GetSpriteColorFor(status).WithAlpha(shown ? 1 : 0));
  }
  if (!view.animator2D) return;
  // The graph may be null, in which case `IsReady` stops the method before any trigger is set.
  view.animator2D->SetGraph(view.isCellView ? _item->cellAnimatorController
                                            : _item->selectedAnimatorController);
  if (!IsReady(view.animator2D)) return;

  const bool unlocking = status == Unlocked && newlyUnlocked;
  SetOnly(*view.animator2D,
          status == Locked || unlocking ? _item->cellLockedTrigger : _item->cellUnlockedTrigger,
          {_item->cellLockedTrigger, _item->cellUnlockedTrigger, _item->cellUnlockingTrigger});
  // The 3D object's unlocking is started separately by `Pose3DObject`, so null is passed for it.
  if (unlocking && _enabledTreated) StartTask(AnimateUnlockOnceSeen(view.animator2D, nullptr));
}

void ShopItemUI::Animate3DObjectIfNeeded(ShopItemStatus status, AnimatorRef animator3D, bool newlyUnlocked) {
  if (_item->animate3DObject && animator3D) {
    // The status and animator are bound now but used later, so `Pose3DObject` has to check again
    // that the animator is ready.
    CallAfter(0, Callback(this, &ShopItemUI::Pose3DObject, status, animator3D, newlyUnlocked));
  }
}

void ShopItemUI::Pose3DObject(ShopItemStatus status, AnimatorRef animator3D, bool newlyUnlocked) {
  const bool unlocking = status == Unlocked && newlyUnlocked;
  if (IsReady(animator3D)) Trigger3DState(*animator3D, unlocking ? Locked : status);
  if (unlocking && _enabledTreated) StartTask(AnimateUnlockOnceSeen(nullptr, animator3D));
}

void ShopItemUI::Trigger3DState(Animator& animator3D, ShopItemStatus status) {
  SetOnly(animator3D, status == Locked ? _item->object3DLockedTrigger : _item->object3DUnlockedTrigger,
          {_item->object3DLockedTrigger, _item->object3DUnlockedTrigger, _item->object3DUnlockingTrigger});
}

// Waits at least one frame, and then for as long as any part of the cell is off screen. The item
// stays new meanwhile, so its unlocking is not spent out of view.
engine::Task ShopItemUI::AnimateUnlockOnceSeen(AnimatorRef animator, AnimatorRef animator3D) {
  // A cell that has just been shown is not in its place until the frame's layout.
  do {
    co_await engine::NextFrame();
  } while (!kits::IsWhollyOnScreen(widget()));
  AnimateUnlock(animator, animator3D);
}

void ShopItemUI::AnimateUnlock(AnimatorRef animator, AnimatorRef animator3D) {
  // With nothing to play the item keeps its new mark.
  if (!animator && !animator3D) return;
  // Comes before the delayed calls, because the redraw at the end of the clip asks again whether
  // the item is new and would otherwise pose it as locked once more.
  _item->ForgetNewlyUnlocked();
  if (animator && animator->graph() && _item->cellAnimatorController) {
    CallAfter(kUnlockingDelay, Callback(this, &ShopItemUI::PlayUnlocking, animator, _item->cellLockedTrigger,
                                        _item->cellUnlockedTrigger, _item->cellUnlockingTrigger));
  }
  if (animator3D && _item->objectTemplate && _item->animate3DObject) {
    CallAfter(kUnlockingDelay,
              Callback(this, &ShopItemUI::PlayUnlocking, animator3D, _item->object3DLockedTrigger,
                       _item->object3DUnlockedTrigger, _item->object3DUnlockingTrigger));
  }
}

void ShopItemUI::PlayUnlocking(AnimatorRef animator, AnimatorId locked, AnimatorId unlocked,
                               AnimatorId unlocking) {
  // Each redraw of a new item asks for its unlocking, which must not start over.
  if (!IsReady(animator) || animator->CurrentState().name == unlocking) return;
  SetOnly(*animator, unlocking, {locked, unlocked});
  // The redraw replaces the locked picture with that of the current status. If both the picture
  // and the object are animated, each asks for one.
  foundation::AnimatorControllerExtensions::OnNextClipFinished(*animator,
                                                               Callback(this, &ShopItemUI::UpdateUI));
}

// Remembers the animator found for each object, so the hierarchy is searched once per object. A
// null result is remembered too, which keeps the log messages from repeating on each redraw.
ShopItemUI::AnimatorRef ShopItemUI::Get3DObjectAnimator(Ref<SceneObject> obj) {
  if (!obj || !_item) return nullptr;
  // Drops the entries whose object is gone before searching the list.
  std::erase_if(_3DObjectAnimator, [](const auto& entry) { return !entry.first; });
  for (const auto& [searched, animator] : _3DObjectAnimator) {
    if (searched == obj) return animator;
  }
  return _3DObjectAnimator.emplace_back(obj, FindAnimator(*obj)).second;
}

ShopItemUI::AnimatorRef ShopItemUI::FindAnimator(const SceneObject& obj) const {
  if (!_item->objectTemplate) {
    LogShop("The item `{}` has no object template, so no animator can be picked", _item->id);
    return nullptr;
  }
  // An animator on the object itself wins over those below it.
  if (Animator* own = obj.Get<Animator>()) return own;
  const auto found = obj.GetAllInChildren<Animator>();
  if (found.empty()) LogShop("No animator found on the `{}` 3D Object !", _item->id);
  if (found.size() > 1)
    LogShop("Several animators found on the `{}` 3D Object's hierarchy, picking the first one !", _item->id);
  return found.empty() ? nullptr : found.front();
}

// Figures are destroyed once no screen shows them, so the list may still hold some that are gone.
ShopItemUI::AnimatorRef ShopItemUI::GetFirstAnimator() const {
  const auto alive = std::ranges::find_if(_3DObjectAnimator,
                                          [](const auto& entry) { return static_cast<bool>(entry.first); });
  // May be null for a living object too, if no animator was found on it.
  return alive == _3DObjectAnimator.end() ? nullptr : alive->second;
}

void ShopItemUIButtonBridge::OnClick() {
  // Looked up on the first click and kept. The cell has to be on the same object as the button.
  if (!_shopItemUi) _shopItemUi = object().Require<ShopItemUI>();
  // Listeners hear of the click before the item acts on it.
  kits::GameLink::OnItemClicked().Invoke();
  _shopItemUi->OnClick();
}

}  // namespace Velkor::Orvan::Shop
