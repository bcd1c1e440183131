/*
 * Builds the figure from the selected skin and hangs the selected trail and tag on it. Each update
 * reads the shop's selection anew, so callers pass no item. The animator and the skin references
 * belong to the current figure and are replaced together with it.
 */
#include "game/meta/preview/skin_preview.h"

#include "game/meta/shop/sub_shop_controller.h"
#include "kits/preview/renderer_3d_controller.h"

namespace game {
namespace {

using Velkor::Tools::UI::Renderer3DController;

SubShopItemPtr Selected(std::string_view category) {
  return SubShopController::Instance().GetSelectedSubShopItem(category);
}

void PutOffScreen(engine::SceneObject& object) {
  Renderer3DController::SetLayerToAll(object, Renderer3DController::rendererLayer());
}

}  // namespace

void SkinPreview::UpdateSkin() {
  if (const auto item = Selected(kSkins)) EquipSkin(item->objectTemplate);
}

void SkinPreview::EquipSkin(const engine::Template& skin) {
  // An empty template leaves the present figure standing.
  if (!skin) return;
  // At once: the preview is filmed before the frame's end, and would show both.
  if (_currentPlayerSkin) _currentPlayerSkin->DestroyNow();
  _currentPlayerSkin = object().Instantiate(skin);
  _currentAnimator = _currentPlayerSkin->Get<engine::Animator>();
  _currentSkinReferences = _currentPlayerSkin->Get<SkinReferences>();
  // The old trail and tag went with the old figure. Both calls need the new references, so they
  // come after those are fetched.
  UpdateTrail();
  UpdateTag();
  // Needed even after `UpdateTrail`, which returns before setting the layer when there is no trail
  // to equip.
  PutOffScreen(*_currentPlayerSkin);
}

void SkinPreview::UpdateTrail() {
  const auto item = Selected(kTrails);
  if (!_currentSkinReferences || !item || !item->trail) return;
  _currentSkinReferences->EquipTrail(item->trail);
  PutOffScreen(*_currentPlayerSkin);
}

void SkinPreview::UpdateTag() {
  const auto item = Selected(kTags);
  if (_currentSkinReferences && item && item->previewImage)
    _currentSkinReferences->EquipTag(*item->previewImage);
}

void SkinPreview::ChangeAnimationPerCategory(const std::string& category) {
  if (_currentAnimator) _currentAnimator->SetTrigger(category + "Trigger");
}

}  // namespace game
