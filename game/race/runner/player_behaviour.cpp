/*
 * Takes a runner through a race: placed, started, respawned after a fall, stopped at the end and
 * made ready again. `Init` must come first, because it records the side limit that `Reset` goes
 * back to. `Play` enters RUNNING, which lets the physics step drive the runner forward, and
 * `_isDead` shuts that step off until `Play` or `Init` clears it. `SpawnAtPosition` and `SetState`
 * are virtual, so bots add their own work to the same sequence.
 */
#include "game/race/runner/player_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/host/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/flow/game_controller.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Time;

constexpr float kSlowdownPerFrame = 0.02f;
// Repeated subtraction in floats may not land exactly on zero, so the slow motion ends once the
// scale is this small.
constexpr float kStoppedTimeScale = 0.0001f;

/// A platform's first child, or else its parent's.
const SceneObject& RespawnPointOf(const SceneObject& platform) {
  return (platform.childCount() > 0 ? platform : *platform.parent()).Child(0);
}

}  // namespace

void PlayerBehaviour::Init(Vec3 initPosition, bool /*chaseMode*/) {
  _initPos = initPosition;
  _isDead = false;
  _initXSmoothness = _xSmoothness;
  _initJoystickLength = _joystickLength;
  // Must be read while `_xMax` still has the scene's value, since side walls change it during a
  // race.
  _initXMax = _xMax;
  _initRotationLerp = _rotationLerp;
  _currentState = PlayerState::STANBY;
  _currentSpeed = _initSpeed;
  _animator->SetFloat(Move1, 0);
  // A runner leans in physics steps, as it moves.
  _playerVisual->transform().SetInterpolated(true);
  SpawnAtPosition(initPosition);
}

void PlayerBehaviour::Play() {
  _winning = _isDead = false;
  SetState(PlayerState::RUNNING);
  _animator->SetFloat(Move1, kJog);
  _rigidbody->useGravity = true;
  // With no platform remembered, a fall before the first landing leads back to `_initPos`.
  _lastPlatform = _lastBoost = nullptr;
  _currentSpeed = _initSpeed;
  _currentMousePosition = _mouseDownPosition;
}

void PlayerBehaviour::Reset(Vec3 initPosition) {
  // The last race may have ended in the middle of any move.
  StopAllTasks();
  StopAllParticles();
  if (_particleSystemWin) {
    _particleSystemWin->Stop();
    _particleSystemWin->Clear();
  }
  // `StopAllTasks` may have cut `StopMoving` short, which would leave `_stopMoving` set and
  // gravity off; this and the gravity line below undo that. `_isDead` is not touched, so a stopped
  // runner stays still until `Play`.
  _stopMoving = _goingToTyrolienne = _onTyrolienne = _tookTyrolienne = false;
  _xMax = _initXMax;
  _xMin = -_initXMax;
  _playerVisual->transform().SetLocalRotation(engine::kNoRotation);
  _rigidbody->useGravity = true;

  // Going through `SetState` also restores the body's drag if the race ended on a wall.
  SetState(PlayerState::STANBY);
  _currentSpeed = _initSpeed;
  _currentMousePosition = _mouseDownPosition;
  _initPos = initPosition;
  SpawnAtPosition(initPosition);
}

void PlayerBehaviour::SpawnAtPosition(Vec3 position) {
  transform().SetPosition(position).SkipInterpolation();
  _movementMousePosition = {};
  _rigidbody->Stop();
}

void PlayerBehaviour::RespawnNearBy() {
  // Lets the boost that the runner used last work again on the second try.
  _lastBoost = nullptr;
  _currentSpeed = _initSpeed;
  const SceneObject* point = _lastPlatform ? &RespawnPointOf(*_lastPlatform) : nullptr;
  // A platform that is its parent's first child stands in for no point.
  SpawnAtPosition(point && point != _lastPlatform.get() ? point->transform().position() : _initPos);
  OnRespawned.Invoke();
}

void PlayerBehaviour::Death() {
  if (_isDead) return;
  _isDead = true;
  Freeze();
}

void PlayerBehaviour::Freeze() {
  _rigidbody->Stop();
  _rigidbody->useGravity = false;
}

engine::Task PlayerBehaviour::Win() {
  // Keeps a runner that drops below `_yToDie` after the finish from being sent back to a respawn
  // point.
  _winning = true;
  _animator->SetTrigger(_currentPlace == 1 ? Victory : Defeat);
  if (_particleSystemWin) _particleSystemWin->Play();
  StopAllParticles();

  // The step shrinks with the time scale, so the slow motion is as smooth as the race.
  const float step = Time::step();
  for (float scale = Time::scale(); scale > kStoppedTimeScale;) {
    FixedUpdatePlayer();
    co_await engine::NextFrame();
    scale -= kSlowdownPerFrame;
    Time::SetScale(scale);
    // Scales the step read before the loop: 0.02 becomes 0.01 at scale 0.5. Scaling the current
    // step would compound from frame to frame.
    Time::SetStep(step * scale);
  }
  Death();
}

engine::Task PlayerBehaviour::EnemyWin() { co_await engine::NextFrame(); }

void PlayerBehaviour::SetPlace(int place) {
  _currentPlace = place;
  _crownGo->SetActive(place < 2);
}

void PlayerBehaviour::SetCourroneFalseTuto() { _crownGo->SetActive(false); }

void PlayerBehaviour::OnFrame() {
  if (FinishLane && engine::Input::KeyPressed(engine::Key::A) && GameController::Instance()->IsInGame())
    transform().SetLocalPosition(FinishLane->transform().localPosition());
}

}  // namespace game
