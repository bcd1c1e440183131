/*
 * Draws one reward and turns a tap on its chest into an opening. `UpdateUI` chooses between the
 * shop's renderer, the controller's 3D renderer and a plain sprite, and `StopRendering` repeats
 * that choice to end what was started. The item must therefore be set before `UpdateUI`, and must
 * not be swapped while the old one is still rendered.
 */
#include "kits/chest_room/chest_room_item_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kits/chest_room/chest_room_controller.h"
#include "kits/chest_room/chest_room_ui.h"
#include "kits/preview/renderer_3d_controller.h"
#include "kits/shop/shop_controller.h"
#include "sdk/monetization/analytics/analytics_center.h"

namespace Velkor::Orvan::ChestRoom {

void ChestRoomItemUI::OnWake() {
  if (isBestRewardUI && animator) animator->SetEnabled(false);
  if (!isBestRewardUI && _fxImage) _fxImage->object().SetActive(false);
}

void ChestRoomItemUI::SetChestRoomUI(ChestRoomUI& screen) { chestRoomUI = screen; }

// The item is marked as soon as it is opened, so a second tap during the opening clip spends no
// further key.
bool ChestRoomItemUI::CanOpen() const {
  return !_item->hasBeenDiscovered && ChestRoomController::Instance().currentState().remainingKeys > 0;
}

void ChestRoomItemUI::OnClick() {
  if (!CanOpen()) return;
  _item->Discover();
  ++chestRoomUI->nbChestsOpened;
  if (_item->isBestReward) chestRoomUI->BestRewardDiscovered();
  AnalyticsCenter::SendGamePlayEvent("chest opened", 1, {{"item id", _item->id}});
  // A listener may have dealt the chests anew.
  if (alive()) PlayOpening();
}

void ChestRoomItemUI::PlayOpening() {
  animator->SetTrigger(_item->isUnique ? engine::AnimatorId("openChestItem") : "openChestCoins");
}

void ChestRoomItemUI::StartAnimation() {
  if (!isBestRewardUI && !_item->hasBeenDiscovered) animator->SetTrigger("idle");
}

void ChestRoomItemUI::UpdateUI() {
  if (isBestRewardUI) {
    // `OnWake` disables this view's animator, so the groups are set by hand: coins show
    // `coinsHolder` and hide `itemHolder`, a unique item the reverse.
    chestHolder->SetAlpha(0);
    coinsHolder->SetAlpha(_item->isUnique ? 0 : 1);
    itemHolder->SetAlpha(_item->isUnique ? 1 : 0);
  } else if (_item->hasBeenDiscovered) {
    // A newly dealt chest is a fresh instance, so a reward opened earlier has to play its opening
    // again to be seen.
    PlayOpening();
  }
  if (_item->linkedShopItem) {
    ShowShopItem();
  } else {
    ShowOwnLook();
  }
}

// The constructor for shop items leaves `isUnique` true, so `display()` in `StopRendering` names
// the same `texture3D` that is used here.
void ChestRoomItemUI::ShowShopItem() {
  Shop::ShopController::Instance().StartRendering(
      _item->linkedShopItem, _item->shopItemStatus,
      {.image = texture3DFrame, .rawImage = texture3D, .isCellView = true, .animator2D = animator3DFrame});
  if (image) image->object().SetActive(false);
  texture3D->object().SetActive(true);
  texture3DFrame->object().SetActive(true);
}

// An amount of 50 with a sprite shows `coinsImage`, turns `coinsTexture3D` off and writes "50".
// The texture image is switched even for sprites, so the scene must provide it.
void ChestRoomItemUI::ShowOwnLook() {
  texture3DFrame->object().SetActive(false);
  if (const auto& picture = _item->isUnique ? image : coinsImage) {
    picture->object().SetActive(is2D());
    if (is2D()) picture->SetSprite(_item->image);
  }
  display().object().SetActive(is3D());
  if (nbText && !_item->isUnique) nbText->SetText(std::to_string(_item->numberOfUnits));
  if (is3D()) SetupObject3D();
}

void ChestRoomItemUI::SetupObject3D() {
  display().SetColor(engine::kWhite);
  ChestRoomController::Instance().renderer3D().StartRendering(
      _item->id, _item->template3D, display().widget().size(), display(), false, _item->cameraSettings);
}

void ChestRoomItemUI::StopRendering() {
  // The best reward's view has no item before the first visit, yet the cleanup in `OnWake` of the
  // controller reaches it.
  if (!_item) return;
  if (_item->linkedShopItem) {
    Shop::ShopController::Instance().StopRendering(_item->linkedShopItem, _item->shopItemStatus, display());
  } else if (is3D()) {
    ChestRoomController::Instance().renderer3D().StopRendering(_item->id, display());
  }
}

engine::ui::TextureImage& ChestRoomItemUI::display() const {
  return _item->isUnique ? *texture3D : *coinsTexture3D;
}

}  // namespace Velkor::Orvan::ChestRoom
