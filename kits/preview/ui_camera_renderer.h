#pragma once

#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace Velkor::Tools::UI {

/// Pairs a camera with the image that shows its picture, for whoever needs both.
class UICameraRenderer final : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Camera> camera;
  /// The one on this object when left empty.
  engine::Ref<engine::ui::TextureImage> rawImage;

 private:
  void OnWake() override {
    if (!rawImage) rawImage = object().Get<engine::ui::TextureImage>();
  }
};

}  // namespace Velkor::Tools::UI
