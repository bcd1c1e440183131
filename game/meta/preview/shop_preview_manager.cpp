/*
 * Keeps the shop's large preview in step with its canvas. Enabling starts the render, finds the
 * `SkinPreview` on its root, dresses it and then poses it for the active tab; disabling stops the
 * render and destroys the figure. In between, `OnItemSelected` updates the part that changed. The
 * renderer is fetched once, on waking, and each render goes by the same id.
 */
#include "game/meta/preview/shop_preview_manager.h"

#include "game/meta/preview/skin_preview.h"
#include "game/meta/shop/sub_shop_controller.h"

namespace game {
namespace {

constexpr const char* kRenderId = "preview";

}  // namespace

void ShopPreviewManager::OnWake() {
  _previewRenderer =
      Velkor::Tools::UI::Renderer3DController::GetOrCreate3DRenderer("ShopPreview", true, true, false);
}

void ShopPreviewManager::OnEnabled() {
  _previewRenderer->StartRendering(kRenderId, previewTemplate, rawImg->widget().size(), *rawImg, false,
                                   previewCameraSettings);
  const auto render = _previewRenderer->GetRenderer(kRenderId);
  if (!render) return;
  _previewInstance = render->rootObject()->Require<SkinPreview>();
  _previewInstance->UpdateSkin();
  // The pose is set by a separate call after this method, and is skipped if the shop has no active
  // category by then.
  CallAfter(0, engine::Callback(this, &ShopPreviewManager::PoseForActiveCategory));
}

void ShopPreviewManager::OnDisabled() {
  if (!_previewRenderer) return;
  _previewRenderer->StopRendering(kRenderId, *rawImg);
  // At once rather than a frame later, so that the shop closing lets go of its texture with the others.
  _previewRenderer->DestroyUnseen();
}

void ShopPreviewManager::PoseForActiveCategory() {
  if (const auto* category = SubShopController::Instance().GetActiveCategory())
    SetAnimatorTriggerForCategory(category->name);
}

void ShopPreviewManager::OnItemSelected(const std::string& id) {
  // Nothing is lost while the canvas is inactive, since `OnEnabled` dresses the figure from the
  // selection.
  if (!object().activeInHierarchy() || !_previewInstance) return;
  const ShopItemPtr item = SubShopController::Instance().GetItem(id);
  if (!item) return;
  // The id only tells which part to update. The preview reads the item itself from the shop's
  // selection, which must have changed before this call.
  if (item->categoryName == kSkins) {
    _previewInstance->UpdateSkin();
    // A new skin brings a new animator, so the pose has to be triggered again, and after the
    // update. Trails and tags keep the animator that is there.
    SetAnimatorTriggerForCategory(kSkins);
  } else if (item->categoryName == kTrails) {
    _previewInstance->UpdateTrail();
  } else if (item->categoryName == kTags) {
    _previewInstance->UpdateTag();
  }
}

void ShopPreviewManager::SetAnimatorTriggerForCategory(std::string_view category) {
  const auto animator = _previewInstance ? _previewInstance->GetAnimator() : nullptr;
  if (!animator) return;
  // A category outside these three triggers nothing, and the figure keeps its pose.
  for (const auto& [name, trigger] :
       {std::pair{kSkins, SkinTrigger}, {kTrails, TrailTrigger}, {kTags, TagTrigger}}) {
    if (name == category) animator->SetTrigger(trigger);
  }
}

void ShopPreviewManager::ApplyCameraSettings() {
  const auto render = _previewRenderer ? _previewRenderer->GetRenderer(kRenderId) : nullptr;
  if (!render) return;
  render->cameraSettings = previewCameraSettings;
  _previewRenderer->ForceRender(render);
}

}  // namespace game
