/*
 * Moves a runner for one physics step and decides from raycasts what it does next.
 * `FixedUpdatePlayer` steers, rewrites the velocity and runs the probes of the current state,
 * which call `SetState`, `AddBoost` or `Tyrolienne` on what they find. Each probe writes to the
 * shared `_hit`, so a result has to be used before the next one. Walls and floors are both on
 * `_groundLayer`, and the direction of the ray tells them apart. A zip-line ride takes place
 * within the jumping state.
 */
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "foundation/util/scene/static_wait_for_seconds.h"
#include "game/race/course/tyrolienne_behaviour.h"
#include "game/race/runner/player_behaviour.h"

namespace game {
namespace {

using engine::kUp;

// How far below the runner's origin a probe starts.
constexpr float kKnee = 0.3f;
constexpr float kShin = 0.4f;
constexpr float kFoot = 0.45f;

// How far a probe reaches. Those for obstacles and cables ahead grow with the speed.
constexpr float kTouch = 0.65f;
constexpr float kJumpAtWall = 6.5f;
constexpr float kLedge = 1;
constexpr float kSideWall = 1;
constexpr float kObstacle = 5.7f;
constexpr float kCableAhead = 2;
constexpr float kCableNear = 1;
constexpr float kCableOverhead = 2;
constexpr float kWallAlongside = 2;
constexpr float kFloorUnderWallRun = 0.75f;
constexpr float kEndOfWallRun = 1.5f;
constexpr float kClimbedWall = 2;

constexpr float kSideClearance = 0.6f;
constexpr float kHeadHeight = 2;
constexpr float kPullUpSeconds = 0.07f;
/// The vertical speed at which "Falling Float" reaches 1.
constexpr float kFullFall = 10;

}  // namespace

bool PlayerBehaviour::Probe(engine::LayerMask layers, Vec3 origin, Vec3 direction, float length) {
  _currentRay = {origin, direction};
  return engine::Physics::Raycast(_currentRay, length, layers, _hit);
}

void PlayerBehaviour::FixedUpdatePlayer() {
  if (_isDead || _stopMoving) return;
  // A respawn ends the step, so no probe runs from the new position until the next one.
  if (transform().position().y < _yToDie && !_winning) return RespawnNearBy();

  if (!_goingToTyrolienne) Move();
  // Rewritten at every step while going forward: gravity and jumps keep the vertical part, and the
  // sideways part is cleared because `Move` does the steering. At speed 6 with a slowdown of 0.6,
  // the forward part is 2.4.
  if (_isGoingForward)
    _rigidbody->SetVelocity({0, _rigidbody->velocity().y, _currentSpeed - _currentSpeed * _coefReduceSpeed});

  switch (_currentState) {
    case PlayerState::RUNNING:
      return Running();
    case PlayerState::JUMPING:
      return _goingToTyrolienne ? OnTyrolienneFixedUpdate() : Jumping();
    case PlayerState::WALL_RUNNING:
      return WallRunning();
    case PlayerState::CLIMBING:
      return Climbing();
    case PlayerState::STANBY:
      return;
  }
}

// Every probe runs even after one has changed the state: a vault can begin in mid-take-off.
void PlayerBehaviour::Running() {
  const Vec3 position = transform().position();
  const Vec3 forward = transform().forward();
  if (Probe(_groundLayer, position, forward, kJumpAtWall)) SetState(PlayerState::JUMPING);
  // Looks ahead and down at once, so the jump starts before the floor runs out under the runner.
  if (!Probe(_groundLayer, position, forward - transform().up(), kLedge)) SetState(PlayerState::JUMPING);
  KeepClearOfSideWalls();
  VaultOrSlide();
  ReachForZipLine(position - kKnee * kUp, forward, kCableAhead * SpeedRatio());
}

// The first probe that finds something decides.
void PlayerBehaviour::Jumping() {
  _animator->SetFloat(Falling_float, std::clamp(_rigidbody->velocity().y / kFullFall, -1.f, 1.f));

  const Vec3 position = transform().position();
  const Vec3 knee = position - kKnee * kUp;
  const Vec3 forward = transform().forward();
  const Vec3 up = transform().up();
  // Must follow directly on the probe that succeeded, as it reads `_hit`. The object it stores is
  // the one `RespawnNearBy` starts from.
  const auto takeHold = [this](PlayerState state) {
    _lastPlatform = _hit.object;
    SetState(state);
  };

  // Checked before the floor, so a runner that touches both a wall ahead and the ground climbs.
  if (Probe(_groundLayer, knee, forward, kTouch)) return takeHold(PlayerState::CLIMBING);
  if (ReachForZipLine(knee, forward, kCableNear)) return;
  if (Probe(_groundLayer, position, -up, kTouch)) {
    takeHold(PlayerState::RUNNING);
    return PlayParticle(kLanding);
  }
  if (ReachForZipLine(position, -up, kCableNear) || ReachForZipLine(position, up, kCableOverhead)) return;
  if (FindWallToRunAlong()) takeHold(PlayerState::WALL_RUNNING);
}

void PlayerBehaviour::WallRunning() {
  const Vec3 position = transform().position();
  const Vec3 forward = transform().forward();
  // Leans the ray ahead as well as to the side, so the end of the wall is noticed before the
  // runner passes it.
  const Vec3 toWall = _wallJumpingRight ? transform().right() : -transform().right();
  if (!Probe(_groundLayer, position - kShin * kUp, forward + toWall, kWallAlongside)) {
    SetState(PlayerState::JUMPING);
  } else if (Probe(_groundLayer, position, -transform().up(), kFloorUnderWallRun)) {
    SetState(PlayerState::RUNNING);
  } else if (Probe(_groundLayer, position, forward, kEndOfWallRun)) {
    SetState(PlayerState::CLIMBING);
  }
}

void PlayerBehaviour::Climbing() {
  const Vec3 position = transform().position();
  const auto wallAt = [&](Vec3 offset) {
    return Probe(_groundLayer, position + offset, transform().forward(), kClimbedWall);
  };

  // The climbing pose ends when the head clears the top, while the body goes on rising.
  if (!wallAt(kHeadHeight * transform().up())) _animator->SetBool(Climb, false);
  // A wall at the foot means there is more to climb. One found just 2 units lower means the foot
  // has cleared the top, so the runner pauses and then runs. With a wall at neither height it has
  // lost its hold, and jumps.
  if (wallAt(-kFoot * kUp)) {
    KeepClearOfSideWalls();
    _rigidbody->SetVelocity(kUp * _climbingSpeed);
  } else if (wallAt(-(kFoot + kHeadHeight) * kUp)) {
    StartTask(StopMoving(kPullUpSeconds, PlayerState::RUNNING));
  } else {
    SetState(PlayerState::JUMPING);
  }
}

void PlayerBehaviour::KeepClearOfSideWalls() {
  const Vec3 position = transform().position();
  const Vec3 right = transform().right();
  // A wall met at x = 3 sets the limit to 2.4. Once no wall is near, the limit goes back to the
  // full width.
  _xMax = Probe(_groundLayer, position, right, kSideWall) ? _hit.point.x - kSideClearance : _initXMax;
  _xMin = Probe(_groundLayer, position, -right, kSideWall) ? _hit.point.x + kSideClearance : -_initXMax;
}

void PlayerBehaviour::VaultOrSlide() {
  const Vec3 knee = transform().position() - kKnee * kUp;
  // The reach grows with the speed, from 5.7 at the starting speed to 11.4 at twice that, which
  // leaves the same time to react.
  if (!Probe(_jumpOverLayer, knee, transform().forward(), kObstacle * SpeedRatio())) return;
  const bool slider = _hit.object->layer() == kSliderLayer;
  AddBoost(slider ? BoostType::SLIDER_BOOST : BoostType::OBSTACLE_BOOST, _hit.object);
}

/// True when the probe hit something, even if that belongs to no zip-line.
bool PlayerBehaviour::ReachForZipLine(Vec3 origin, Vec3 direction, float length) {
  if (_tookTyrolienne || !Probe(_tyrolienneLayer, origin, direction, length)) return false;
  if (const auto* line = _hit.object->GetInParents<TyrolienneBehaviour>()) Tyrolienne(*line);
  // After a hit without a zip-line, `Jumping` still skips its remaining probes for this step.
  return true;
}

bool PlayerBehaviour::FindWallToRunAlong() {
  const Vec3 position = transform().position();
  const Vec3 right = transform().right();
  if (Probe(_groundLayer, position, right, kTouch)) {
    // The side must be set before the state changes, because `ShowWallRun` reads it to choose the
    // animation. The right side is tried first and wins between two close walls.
    _wallJumpingRight = true;
    _xMax = _hit.point.x - kSideClearance;
    return true;
  }
  _xMax = _initXMax;
  if (Probe(_groundLayer, position, -right, kTouch)) {
    _wallJumpingRight = false;
    _xMin = _hit.point.x + kSideClearance;
    return true;
  }
  _xMin = -_initXMax;
  return false;
}

// Each wait lasts at least a frame, so the pause is longer than `seconds`.
engine::Task PlayerBehaviour::StopMoving(float seconds, PlayerState state) {
  constexpr engine::Wait kTick = foundation::StaticWaitForSeconds::wfs0_01;
  _stopMoving = true;
  // Also turns gravity off, so the runner hangs at the edge during the pause. Meanwhile
  // `_stopMoving` keeps `FixedUpdatePlayer` from probing and starting a second pause.
  Freeze();
  for (float waited = 0; waited < seconds; waited += kTick.seconds) co_await kTick;
  _stopMoving = false;
  _rigidbody->useGravity = true;
  SetState(state);
}

}  // namespace game
