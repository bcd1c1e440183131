/*
 * Carries a runner along a zip-line, from the moment it is taken to the leap at its end.
 * Tyrolienne picks the point to hook on to and turns gravity off, and OnTyrolienneFixedUpdate then
 * sets the velocity at each call, first towards that point and then towards the cable's end.
 * _onTyrolienne tells the two stages apart, and steering input is ignored only in the second.
 * LeaveZipLine undoes the set-up.
 */
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "game/race/camera_controller.h"
#include "game/race/course/tyrolienne_behaviour.h"
#include "game/race/runner/player_behaviour.h"

namespace game {
namespace {

constexpr float kShortestCableSquared = 0.001f;
constexpr float kApproachSpeedFactor = 2;
constexpr float kHookDistance = 1;
constexpr float kRideSpeed = 60;
constexpr float kLetGoDistance = 2.5f;
constexpr float kExitForce = 5;

}  // namespace

// Projects the point on to the cable: from (0, 0, 0) to (0, 0, 10), the point (3, 0, 4) gives 40 /
// 100 = 0.4 and so (0, 0, 4). A cable of almost no length would divide by about zero, so its first
// end is returned.
engine::Vec3 PlayerBehaviour::ClosestPoint(Vec3 limit1, Vec3 limit2, Vec3 point) {
  const Vec3 along = limit2 - limit1;
  const float squaredLength = glm::dot(along, along);
  if (squaredLength < kShortestCableSquared) return limit1;
  return engine::Lerp(limit1, limit2, glm::dot(along, point - limit1) / squaredLength);
}

void PlayerBehaviour::Tyrolienne(const TyrolienneBehaviour& line) {
  const engine::SceneObject& start = *line.GetTransfs().at(0);
  const engine::SceneObject& end = *line.GetTransfs().at(1);
  _tyrolienneEnd = end.transform().position();
  _nearestPointToTyrolienne =
      ClosestPoint(start.transform().position(), _tyrolienneEnd, transform().position());

  _currentState = PlayerState::JUMPING;
  _tookTyrolienne = _goingToTyrolienne = true;
  _onTyrolienne = false;
  _rigidbody->useGravity = false;
  _rigidbody->freezeRotation = true;

  _animator->SetBool(Zipline, true);
  PlayParticle(kBoostStreaks);
  // The camera follows the ride only when this runner is the player's.
  if (auto* camera = CameraController::Instance(); camera && _isPlayer) {
    camera->SetTyrolienneToLookAt(end);
    camera->SetOnTyrolienne(true);
  }
  const Vec3 point = _nearestPointToTyrolienne;
  engine::Log::Info("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

void PlayerBehaviour::OnTyrolienneFixedUpdate() {
  _playerVisual->transform().LookAt(_tyrolienneEnd);
  const Vec3 way = (_onTyrolienne ? _tyrolienneEnd : _nearestPointToTyrolienne) - transform().position();
  const float speed = _onTyrolienne ? kRideSpeed : kApproachSpeedFactor * _currentSpeed;
  _rigidbody->SetVelocity(engine::Normalized(way) * speed);

  if (!_onTyrolienne) {
    // Takes effect at the next call, which is the first to head for the end at kRideSpeed.
    _onTyrolienne = glm::length(way) < kHookDistance;
  } else if (glm::length(way) < kLetGoDistance) {
    LeaveZipLine();
  }
}

void PlayerBehaviour::LeaveZipLine() {
  _goingToTyrolienne = _onTyrolienne = false;
  _rigidbody->useGravity = true;
  AddBoost(BoostType::TYROLIENNE_BOOST, nullptr);
  SetState(PlayerState::JUMPING);
  if (auto* camera = CameraController::Instance(); camera && _isPlayer) camera->SetOnTyrolienne(false);
  _animator->SetBool(Zipline, false);
  StartTask(BORDEL());
}

engine::Task PlayerBehaviour::BORDEL() {
  // The leap waits a frame, so it comes after LeaveZipLine has restored gravity and set the state.
  co_await engine::NextFrame();
  Leap(kExitForce);
}

}  // namespace game
