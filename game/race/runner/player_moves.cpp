/*
 * Changes a runner's state and applies the impulses, animator flags and effects that go with it.
 * `SetState` runs the entry step of the new state while `_currentState` still holds the old one,
 * which is how a jump knows whether it leaves a wall. Jumps end in `Launch`, whose lift grows with
 * the speed, so a boost also makes the jumps after it higher.
 */
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "game/audio/sound_controller.h"
#include "game/race/runner/player_behaviour.h"

namespace game {
namespace {

using engine::kRight;
using engine::kUp;
using engine::Random;

constexpr float kWallDrag = 2;
constexpr float kLandingDamping = 100;
constexpr float kTopSpeedLift = 1.33f;
constexpr float kJumpBoostForce = 3;

constexpr int kJumpStyles = 9;
/// "Jump Over Float" picks the slide, or one of the vaults that follow it.
constexpr int kSlideStyle = 0;
constexpr int kVaultStyles = 6;

}  // namespace

void PlayerBehaviour::SetState(PlayerState state) {
  if (_currentState == PlayerState::WALL_RUNNING) _rigidbody->drag = kAirDrag;
  _canRotate = true;
  if (state != PlayerState::JUMPING) StopParticle(kFastJump);

  switch (state) {
    case PlayerState::JUMPING:
      EnterJumping();
      break;
    case PlayerState::RUNNING:
      EnterRunning();
      break;
    case PlayerState::WALL_RUNNING:
      EnterWallRunning();
      break;
    case PlayerState::CLIMBING:
      EnterClimbing();
      break;
    case PlayerState::STANBY:
      EnterStandby();
      break;
  }
  // Stored last: `EnterJumping` and `Jump` read the old state, and would otherwise take each
  // take-off for a jump already under way.
  _currentState = state;
}

void PlayerBehaviour::EnterJumping() {
  _isGoingForward = true;
  StopParticle(kDust);
  ShowWallRun(false);
  _currentState == PlayerState::WALL_RUNNING ? WallJumping() : Jump(1);
}

void PlayerBehaviour::EnterRunning() {
  _tookTyrolienne = false;
  _isGoingForward = true;
  PlayParticle(kDust);
  _animator->SetBool(On_Air, false);
  _animator->SetBool(Climb, false);
  ShowWallRun(false);
  // Cuts the vertical speed to a hundredth, so a fall at -8 becomes -0.08 and the runner does not
  // bounce.
  _rigidbody->SetVelocity(_rigidbody->velocity() / Vec3(1, kLandingDamping, 1));
}

void PlayerBehaviour::EnterWallRunning() {
  _canRotate = _tookTyrolienne = false;
  _isGoingForward = true;
  _rigidbody->drag = kWallDrag;
  // Unlike `Launch`, this adds to whatever vertical speed the runner already has.
  _rigidbody->AddImpulse(_jumpVector * _jumpForce);
  ShowWallRun(true);
}

void PlayerBehaviour::EnterClimbing() {
  // With `_isGoingForward` off, the physics step no longer writes a forward velocity over the
  // upward one that `Climbing` sets.
  _tookTyrolienne = _isGoingForward = false;
  _currentSpeed = _initSpeed;
  StopParticle(kBoostStreaks);
  _animator->SetBool(Climb, true);
  _animator->SetBool(On_Air, false);
  _animator->SetFloat(Move1, kJog);
}

void PlayerBehaviour::EnterStandby() {
  _isGoingForward = false;
  _animator->Rebind();
  _animator->SetFloat(Move1, 0);
}

void PlayerBehaviour::ShowWallRun(bool shown) {
  _animator->SetBool(_wallJumpingRight ? Wall_Run_R : Wall_Run_L, shown);
}

void PlayerBehaviour::Jump(float force) {
  // `Running` can ask for a jump twice in one step; without this the second would launch the
  // runner again.
  if (_currentState == PlayerState::JUMPING) return;
  if (_currentSpeed > (_maxSpeed - 1) / _coefBoost) PlayParticle(kFastJump);
  PlayParticle(kTakeOff);
  Leap(_jumpForce * force);
}

void PlayerBehaviour::WallJumping() {
  PlayParticle(_wallJumpingRight ? kRightWallKick : kLeftWallKick);
  Launch(_jumpForce, SpeedRatio(), _wallJumpingRight ? -kRight : kRight);
}

/// A jump in a style of its own, which is higher still at top speed.
void PlayerBehaviour::Leap(float force) {
  _animator->SetFloat(Jump_Float, static_cast<float>(Random::Range(0, kJumpStyles)));
  _animator->SetBool(On_Air, true);
  // With the default values, a jump at speed 4 has a lift of 1 and an upward impulse of 4. At the
  // top speed of 8 the lift is 2 * 1.33 = 2.66, and the impulse 10.64.
  Launch(force, SpeedRatio() * (_currentSpeed >= _maxSpeed ? kTopSpeedLift : 1));
}

/// Starts the vertical motion afresh. `lift` takes the place of one unit of the jump vector's height.
void PlayerBehaviour::Launch(float force, float lift, Vec3 side) {
  _rigidbody->SetVelocity(_rigidbody->velocity() * Vec3(1, 0, 1));
  _rigidbody->AddImpulse(force * (_jumpVector + side + kUp * (lift - 1)));
}

void PlayerBehaviour::AddBoost(BoostType type, Ref<engine::SceneObject> boostGo) {
  // `VaultOrSlide` reports an obstacle at every running step that sees it, and this makes it count
  // once. A boost without an object clears the memory, so the previous object may boost again.
  if (boostGo && boostGo == _lastBoost) return;
  _lastBoost = boostGo;
  for (Particle slot : {kBoostStreaks, kBoostBurst, kBoostRing}) PlayParticle(slot);
  if (auto* sound = SoundController::Instance()) sound->PlaySoundEffect();

  const float boosted = _currentSpeed * _coefBoost;
  // Judged before the cap. With the defaults the threshold is 8 / 1.2 = 6.67, and boosts take the
  // speed from 4 to 4.8, 5.76, 6.91 and then 8, so sprinting starts with the third.
  const bool sprinting = boosted > _maxSpeed / _coefBoost;
  _currentSpeed = std::min(boosted, _maxSpeed);
  _animator->SetFloat(Move1, sprinting ? kSprint : kRun);

  if (type == BoostType::JUMP_BOOST) {
    if (sprinting) PlayParticle(kFastJump);
    JumpBoost();
  } else if (type == BoostType::OBSTACLE_BOOST || type == BoostType::SLIDER_BOOST) {
    const int style = type == BoostType::SLIDER_BOOST ? kSlideStyle : Random::Range(1, kVaultStyles + 1);
    _animator->SetFloat(Jump_Over_Float, static_cast<float>(style));
    _animator->SetTrigger(Jump_Over);
  }
  OnBoosted.Invoke(type);
}

// Bypasses `SetState`, which would add a jump of its own.
void PlayerBehaviour::JumpBoost() {
  if (_currentState == PlayerState::WALL_RUNNING) {
    ShowWallRun(false);
    _rigidbody->drag = kAirDrag;
  }
  _currentState = PlayerState::JUMPING;
  _animator->SetBool(On_Air, true);
  // `AddBoost` has already raised the speed, so the lift includes this boost.
  Launch(_jumpForce * kJumpBoostForce, SpeedRatio());
  PlayParticle(kTakeOff);
}

}  // namespace game
