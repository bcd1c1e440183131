#pragma once

#include "engine/host/host.h"
#include "engine/render/camera.h"

namespace Velkor::Tools::Scenix {

/// Draws an orthographic camera back on a screen narrower than the design, so that the sides stay in view.
class CameraResizer final : public engine::Component {
 public:
  // Set by the scene.
  /// The design's width and height.
  engine::Vec2 Ratio{9, 16};
  float Coefficient = 1;
  engine::Ref<engine::Camera> cam;

 private:
  void OnWake() override {
    const engine::Vec2 screen = engine::CurrentHost().windowSize();
    cam->orthographicSize *= std::max(1.f, Coefficient * (Ratio.x / Ratio.y) / (screen.x / screen.y));
  }
};

}  // namespace Velkor::Tools::Scenix
