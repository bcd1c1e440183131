#pragma once

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"

namespace content {

/// On a screen that hides the whole window: spares the main camera the world while the screen's canvas group
/// is opaque.
class WorldCover final : public engine::Behaviour {
 private:
  void OnAfterFrame() override;
  void OnDisabled() override { Uncover(); }
  void Cover();
  void Uncover();

  engine::Ref<engine::Camera> _blinded;
  engine::LayerMask _itsMask = 0;
  engine::Camera::Clear _itsClear = engine::Camera::Clear::Sky;
};

}  // namespace content
