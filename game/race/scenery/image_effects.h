#pragma once

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/image_effect.h"

// Full-screen effects for a camera's object. Their fields are set by the scene or by animations; at a
// progress of 0 they cost nothing. Places are fractions of the screen.
namespace game {

/// Makes its material from `shader` when it wakes.
class ScreenEffect : public engine::ImageEffect {
 public:
  std::string shader;
  float Progress = 0;

 protected:
  explicit ScreenEffect(std::string defaultShader) : shader(std::move(defaultShader)) {}

  void OnWake() override { _material = engine::Material(shader, shader); }
  const engine::Material* PassAt(float progress);

  engine::Material _material;
};

/// Dissolves the picture into a colour, through a mask that moves with the camera.
class Dissolve final : public ScreenEffect {
 public:
  Dissolve() : ScreenEffect("dissolve") {}
  const engine::Material* PreparePass() override;

  float Gradient = 1;
  engine::Vec2 Offset{0};
  engine::Vec2 Scale{1};
  std::shared_ptr<engine::Texture> DissolveMask;
  engine::Color DissolveColor;
  float PerspectiveFactor = 1;
};

/// Inverts the colours in a growing circle.
class Inverter final : public ScreenEffect {
 public:
  Inverter() : ScreenEffect("inverter") {}
  const engine::Material* PreparePass() override;

  engine::Vec2 Center{0};
};

/// Gives its camera a depth texture mode when it wakes.
class CameraDepthTextureMode final : public engine::Behaviour {
 public:
  engine::DepthTextureMode depthTextureMode = engine::DepthTextureMode::None;

  /// For an editor, after it has changed the mode.
  void OnValidate() { object().Require<engine::Camera>().depthTextureMode = depthTextureMode; }

 private:
  void OnWake() override { OnValidate(); }
};

/// Has its camera render a depth texture from the first frame on.
class EnableCameraDepthInForward final : public engine::Behaviour {
  void OnFirstFrame() override {
    object().Require<engine::Camera>().depthTextureMode = engine::DepthTextureMode::Depth;
  }
};

}  // namespace game

namespace FX {

/// Streaks the picture away from a point, easing after `Progress`.
class DirectionalBlur final : public game::ScreenEffect {
 public:
  static constexpr float DefaultDpi = 458;

  DirectionalBlur() : ScreenEffect("directional_blur") {}
  const engine::Material* PreparePass() override;

  float smoothTime = 0;
  float blurStrength = 0;
  engine::Vec2 ScreenSpaceCenter{0};

 private:
  void OnWake() override;
  void FollowProgress();

  float _smoothedProgress = 0;
  float _velocity = 0;
};

}  // namespace FX

namespace Graphic {

/// Pushes the picture about by a mask.
class Deform final : public game::ScreenEffect {
 public:
  Deform() : ScreenEffect("deform") {}
  const engine::Material* PreparePass() override;

  float Force = 0;
  float Gradient = 1;
  engine::Vec2 Offset{0};
  engine::Vec2 Scale{1};
  std::shared_ptr<engine::Texture> Mask;
};

/// A ring that bends the picture as it spreads.
class ShockWave final : public game::ScreenEffect {
 public:
  ShockWave() : ScreenEffect("shock_wave") {}
  const engine::Material* PreparePass() override;

  float WaveWidth = 0.1f;
  float Force = 0.1f;
  engine::Vec2 Origin{0};
};

}  // namespace Graphic
