#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class RenderTexture;

enum class DepthTextureMode { None, Depth };

/// A view of the world along its object's Z axis. The main camera draws to the window in every frame; one
/// with a target draws only when asked to `Render`.
class Camera final : public Component {
 public:
  enum class Clear { Sky, SolidColor };

  /// The first running camera that has no target; null when there is none.
  static Camera* Main();

  /// Draws into the target now. Without drawing, or without a target, nothing happens.
  void Render();

  /// The size of the target or the window.
  IVec2 pixelSize() const;
  /// From fractions of the view to window pixels, both from the bottom left.
  Vec2 ViewportToScreen(Vec2 viewport) const { return viewport * Vec2(pixelSize()); }
  /// z is the distance ahead of the camera, negative behind it.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;

  /// Of the pose that is drawn.
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;

  /// Vertical, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  /// Half the height of the view.
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 1000;
  LayerMask cullingMask = kAllLayers;
  /// The background colour stands in for a sky that the scene does not have.
  Clear clear = Clear::Sky;
  Color backgroundColor = kBlack;
  /// Views drawn into a target have neither shadows nor fog.
  std::shared_ptr<RenderTexture> target;
  /// With `Depth`, its image effects are given "_CameraDepthTexture".
  DepthTextureMode depthTextureMode = DepthTextureMode::None;

 private:
  /// Half the width and height of what is seen at that distance.
  Vec2 HalfViewAt(float distance) const;

  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
