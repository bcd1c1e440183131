/*
 * Turns a drag of the pointer into the runner's sideways motion and lean. UpdatePlayer measures
 * the drag from an anchor and stores it, and Move reads it to get a shift along x and an angle for
 * the visual. While nothing is held, the stored drag fades by a factor each frame instead of
 * dropping to zero. Move may also pull the anchor along, which shows the next time a held pointer
 * is read.
 */
#include "engine/host/input.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/race/runner/player_behaviour.h"

namespace game {
namespace {

using engine::Input;
using engine::kRight;
using engine::Time;

constexpr float kSteeringGain = 10;
constexpr float kUprightAspect = 9.f / 16;

}  // namespace

// Drags are fractions of this width, which is capped at that of a 9:16 view so that a wide window
// needs no longer drags: 1920 by 1080 gives 607.5, and 1080 by 1920 gives 1080.
float PlayerBehaviour::SteeringWidth() const {
  const engine::Vec2 view(_mainCamera->pixelSize());
  return std::min(view.x, view.y * kUprightAspect);
}

engine::Vec3 PlayerBehaviour::pointer() const { return {Input::pointerPosition() / SteeringWidth(), 0}; }

// `UpdatePlayer` misses the press that starts a race while the runner is still dead from its last finish.
void PlayerBehaviour::BeforePlay() { _currentMousePosition = _mouseDownPosition = pointer(); }

void PlayerBehaviour::UpdatePlayer() {
  if (_isDead || _onTyrolienne) return;

  if (Input::pointerPressed()) {
    _mouseDownPosition = pointer();
    _rotationLerp = _initRotationLerp;
  } else if (Input::pointerReleased()) {
    _mouseDownPosition = pointer();
  } else if (Input::pointerHeld()) {
    _currentMousePosition = pointer();
    _movementMousePosition = _currentMousePosition - _mouseDownPosition;
  } else {
    _movementMousePosition *= _holdDownDecceleration;
  }
}

void PlayerBehaviour::Move() {
  const float steer = _movementMousePosition.x / 2;
  DragAnchorAlong(steer);

  const float degrees =
      steer * _rotationMax * kSteeringGain / (_currentState == PlayerState::CLIMBING ? 2 : 1);
  Vec3 position = transform().position();
  // Between two near walls the limits may cross.
  const float wantedX = std::max(_xMin, std::min(position.x + degrees * _xSmoothness * Time::step(), _xMax));
  // The step length counts twice, once in the distance to wantedX and once in the share of it
  // taken here: a step of 0.02 s at an _xSpeed of 13 covers 26% of the way.
  position.x = engine::Lerp(position.x, wantedX, _xSpeed * Time::step());
  transform().SetPosition(position);

  Lean(_canRotate ? std::clamp(degrees, -_rotationMax, _rotationMax) : 0);
}

/// Keeps the anchor within reach of the pointer, so that turning back never takes a long drag.
void PlayerBehaviour::DragAnchorAlong(float steer) {
  // The 2 undoes the halving in Move. With a length of 0.08, a drag of 0.3 steers by 0.15, so the
  // anchor moves to 0.16 behind the pointer, and the same pointer position then steers by 0.08.
  if (std::abs(steer) > _joystickLength)
    _mouseDownPosition = _currentMousePosition - kRight * std::copysign(2 * _joystickLength, steer);
}

void PlayerBehaviour::Lean(float degrees) {
  const Vec3 axis = _currentState == PlayerState::CLIMBING ? -engine::kForward : engine::kUp;
  engine::Transform& visual = _playerVisual->transform();
  visual.SetRotation(
      engine::Lerp(visual.rotation(), engine::AngleAxis(degrees, axis), _rotationLerp * Time::step()));
}

void PlayerBehaviour::SetABControl(bool normal) {
  _joystickLength = normal ? 0.08f : 0.2f;
  _xSmoothness = normal ? 1.6f : 1.2f;
  _xSpeed = normal ? 13 : 8;
}

void PlayerBehaviour::SetJoystickLength() {
  // Scales the initial length, not the current one, so that repeated slider changes don't multiply
  // up.
  _joystickLength = _initJoystickLength * _debugSlider->value();
  _debugSliderText->SetText(fmt::format("Joystick length : {}", _debugSlider->value()));
}

void PlayerBehaviour::SetXSmoothness() {
  _xSmoothness = _initXSmoothness * _debugSlider2->value();
  _debugSliderText2->SetText(fmt::format("X Amplitude : {}", _debugSlider2->value()));
}

}  // namespace game
