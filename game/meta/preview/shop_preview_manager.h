#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator_id.h"
#include "kits/preview/renderer_3d_controller.h"

namespace game {

class SkinPreview;

/// On the shop's canvas: films the large preview, and has it show off whatever the tab sells. Its figure is
/// made as the screen opens and let go a frame after it closes.
class ShopPreviewManager final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::TextureImage> rawImg;
  /// With a `SkinPreview` on its root.
  engine::Template previewTemplate;
  Velkor::Tools::UI::CameraSettingsPtr previewCameraSettings;
  engine::AnimatorId SkinTrigger = "PreviewSkin";
  engine::AnimatorId TrailTrigger = "PreviewTrail";
  engine::AnimatorId TagTrigger = "PreviewTag";

  void OnItemSelected(const std::string& id);
  void SetAnimatorTriggerForCategory(std::string_view category);
  /// Films the preview at once with `previewCameraSettings`, for whoever is tuning them.
  void ApplyCameraSettings();

  /// Empty while the shop is closed.
  engine::Ref<SkinPreview> preview() const { return _previewInstance; }

 private:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void PoseForActiveCategory();

  engine::Ref<SkinPreview> _previewInstance;
  engine::Ref<Velkor::Tools::UI::Renderer3DController> _previewRenderer;
};

}  // namespace game
