/*
 * Prepares the material of each full-screen effect for a frame. Every PreparePass copies its
 * fields into shader parameters and ends in PassAt, which decides whether there is anything to
 * draw. The blur differs in that it eases its own progress first, so each call moves its spring on
 * by one frame.
 */
#include "game/race/scenery/image_effects.h"

#include "engine/core/log.h"
#include "engine/host/host.h"

namespace game {

// Returns null for a progress within 0.0001 of zero, on either side, and otherwise the effect's
// own material, which stays owned by the effect.
const engine::Material* ScreenEffect::PassAt(float progress) {
  constexpr float kUnseen = 1e-4f;
  _material.SetFloat("_Progress", progress);
  return std::abs(progress) > kUnseen ? &_material : nullptr;
}

const engine::Material* Dissolve::PreparePass() {
  // Overwrites any Offset that was set from outside: a position of (2, 3) with a factor of 0.5
  // gives (1, 1.5).
  Offset = engine::Vec2(transform().position()) * PerspectiveFactor;
  _material.SetFloat("_Gradient", Gradient).SetVector("_Offset", Offset).SetVector("_Scale", Scale);
  _material.SetTexture("_Mask", DissolveMask).SetColor("_DissolveColor", DissolveColor);
  return PassAt(Progress);
}

const engine::Material* Inverter::PreparePass() {
  const engine::Vec2 screen = engine::CurrentHost().windowSize();
  _material.SetFloat("_screenW", screen.x).SetFloat("_screenH", screen.y);
  _material.SetFloat("_centerX", Center.x).SetFloat("_centerY", Center.y);
  return PassAt(Progress);
}

}  // namespace game

namespace FX {
namespace {

float ScreenDensity() {
  const float reported = engine::CurrentHost().device().dotsPerInch;
  return reported > 0 ? reported : DirectionalBlur::DefaultDpi;
}

}  // namespace

void DirectionalBlur::OnWake() {
  // The base class makes the material that the next lines write to, so it has to run first.
  ScreenEffect::OnWake();
  if (engine::ShaderSupported(shader)) {
    _material.SetFloat("_ScreenDensity", ScreenDensity());
  } else {
    SetEnabled(false);
    engine::Log::Error("Shader not supported");
  }
}

const engine::Material* DirectionalBlur::PreparePass() {
  FollowProgress();
  _material.SetVector("_Center", ScreenSpaceCenter);
  return PassAt(_smoothedProgress * blurStrength * ScreenDensity());
}

// A critically damped spring, solved exactly for the frame.
void DirectionalBlur::FollowProgress() {
  constexpr float kShortestTime = 1e-4f;
  // The floor avoids a division by zero. At the default smoothTime of 0 the stiffness is 20000, so
  // decay vanishes within an ordinary frame and the blur follows Progress at once.
  const float stiffness = 2 / std::max(smoothTime, kShortestTime);
  const float seconds = engine::Time::delta();
  const float decay = std::exp(-stiffness * seconds);
  const float lag = _smoothedProgress - Progress;
  // From rest at 0 towards 1, with a stiffness of 10 and a frame of 0.1 s, lag and drift are both
  // -1 and decay is 0.368, which gives 1 - 2 * 0.368 = 0.264.
  const float drift = (_velocity + stiffness * lag) * seconds;
  _velocity = (_velocity - stiffness * drift) * decay;
  _smoothedProgress = Progress + (lag + drift) * decay;
}

}  // namespace FX

namespace Graphic {

const engine::Material* Deform::PreparePass() {
  _material.SetFloat("_Gradient", Gradient).SetFloat("_Force", Force).SetTexture("_DeformTexture", Mask);
  _material.SetVector("_Offset", Offset).SetVector("_Scale", Scale);
  return PassAt(Progress);
}

const engine::Material* ShockWave::PreparePass() {
  _material.SetFloat("_Width", WaveWidth).SetFloat("_Force", Force).SetVector("_Origin", Origin);
  return PassAt(Progress);
}

}  // namespace Graphic
