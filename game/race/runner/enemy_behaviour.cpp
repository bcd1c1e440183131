/*
 * Steers a bot through the same drag field that steers the player's runner. `SetState` picks an
 * aim at take-off, and `UpdatePlayer` copies it into `_movementMousePosition` while the bot is
 * jumping, or zeroes the drag when it is neither jumping nor on a wall. Separately,
 * `SetSpeedBasedOnPlayerPosition` turns the bot's lead into `_coefReduceSpeed`, which the shared
 * physics step takes off its speed. `Play` reads the stage, which sets how strongly a lead slows
 * the bot in that race.
 */
#include "game/race/runner/enemy_behaviour.h"

#include "engine/core/random.h"
#include "engine/ui/world_text.h"
#include "foundation/util/scene/static_wait_for_seconds.h"
#include "game/flow/game_controller.h"

namespace game {
namespace {

using engine::kForward;
using engine::kRight;
using engine::kUp;
using engine::Random;
using engine::Time;

constexpr int kNerfedStages = 6;
constexpr int kDoublyNerfedStages = 4;
constexpr float kLongestWallRun = 1;

// Aims, as drags.
constexpr float kDrift = 0.04f;
constexpr float kLeastSwerve = 0.06f;
constexpr float kLeastSwerveOffRightWall = 0.08f;
constexpr float kMostSwerve = 0.16f;

/// The ground is looked for from this far above and ahead, and this far to either side for each unit ahead.
constexpr float kLookOut = 3;
constexpr float kGroundSight = 40;
constexpr float kWallSight = 7;

/// The lead at which a bot stands and waits.
constexpr float kWaitingLead = 170;
constexpr float kNerfedLeadFactor = 1.6f;

// Not a smooth ramp: with `nerfCoef` 4, a lead of 0.05 gives 0.2, a lead of 0.3 gives the flat
// 0.6, and 0.5 is already past the flat part and gives min(2, 0.9) = 0.9. The cap keeps a nerfed
// bot creeping forward until its lead passes 1, where the caller stops it.
float NerfedSlowdown(float lead, float nerfCoef) {
  constexpr float kNear = 0.1f, kFar = 0.5f, kBetween = 0.6f, kMost = 0.9f;
  return lead > kNear && lead < kFar ? kBetween : std::min(lead * nerfCoef, kMost);
}

float Drift() { return Random::Range(0.f, kDrift); }
float Swerve() { return Random::Range(kLeastSwerve, kMostSwerve); }

/// With ground straight ahead, a bot at most drifts, and never towards a side that has none if the other has.
float AimWithGroundAhead(bool left, bool right, bool restless) {
  const float wander = restless ? Random::Range(-kDrift, kDrift) : 0;
  if (left && right) {
    const int way = Random::Range(0, 3);
    return way == 0 ? 0 : way == 1 ? Drift() : -Drift();
  }
  if (!restless || (!left && !right)) return wander;
  return right ? Drift() : -Drift();
}

}  // namespace

void EnemyBehaviour::Init(Vec3 initPosition, bool chaseMode) {
  _chaseMode = chaseMode;
  PlayerBehaviour::Init(initPosition, chaseMode);
}

void EnemyBehaviour::Play() {
  const int stage = GameController::Instance()->GetCurrentStage();
  ApplyNerf(stage < kNerfedStages);
  _nerfCoef = stage < kDoublyNerfedStages ? 4 : 2;
  _playerVisual->SetActive(true);
  // No real place equals -1, so the first `SetPlace` of the race gets through.
  _lastPlace = -1;
  PlayerBehaviour::Play();
}

void EnemyBehaviour::UpdatePlayer() {
  if (_isDead) return;
  if (_currentState != PlayerState::WALL_RUNNING) {
    _movementMousePosition = _currentState == PlayerState::JUMPING ? _currentMovementMousePosition : Vec3(0);
  } else if (Time::now() > _wallJumpTimer + kLongestWallRun) {
    SetState(PlayerState::JUMPING);
  }
}

void EnemyBehaviour::SetState(PlayerState state) {
  if (state == PlayerState::WALL_RUNNING) _wallJumpTimer = Time::now();
  // The aim must be taken before the base call, which overwrites `_currentState`: the old state
  // tells a leap off a wall from one off the ground. `JumpBoost` does not come through here, so a
  // boosted bot flies on by its previous aim.
  if (state == PlayerState::JUMPING)
    _currentMovementMousePosition =
        kRight * (_currentState == PlayerState::WALL_RUNNING ? AimOffWall() : AimAtGround());
  PlayerBehaviour::SetState(state);
}

float EnemyBehaviour::AimOffWall() const {
  return _wallJumpingRight ? -Random::Range(kLeastSwerveOffRightWall, kMostSwerve)
                           : Random::Range(kDrift, kMostSwerve);
}

// The rays start 3 up and 3 ahead. For a bot facing +Z, the middle one meets ground level with the
// bot 4.5 units ahead; the side ones meet it 6 ahead and 9 to the side. A positive aim is to the
// right.
float EnemyBehaviour::AimAtGround() {
  const Vec3 position = transform().position();
  const Vec3 forward = transform().forward();
  const auto groundAlong = [&](Vec3 slant) {
    return Probe(_groundLayer, position + kLookOut * (kUp + kForward), forward + slant,
                 kGroundSight * SpeedRatio());
  };
  const bool ahead = groundAlong(-2.f * kUp);
  const bool right = groundAlong(kLookOut * kRight - kUp);
  const bool left = groundAlong(-kLookOut * kRight - kUp);
  const bool heads = Random::Range(0, 2) == 1;

  if (ahead) return AimWithGroundAhead(left, right, heads);
  if (left && right) return heads ? -Swerve() : Swerve();
  if (left || right) return right ? Swerve() : -Swerve();
  // With no ground in sight, a wall close ahead is met head on; failing that, the bot veers
  // slightly at random.
  return Probe(_groundLayer, position, forward, kWallSight) ? 0 : Random::Range(-kLeastSwerve, kLeastSwerve);
}

void EnemyBehaviour::SpawnAtPosition(Vec3 position) {
  // `RespawnNearBy` does not change the state, so a bot that fell while jumping would otherwise go
  // on steering by its old aim.
  _currentMovementMousePosition = {};
  // One that vanished at the last finish would be missing from the starting line.
  _playerVisual->SetActive(true);
  PlayerBehaviour::SpawnAtPosition(position);
}

void EnemyBehaviour::SetPlace(int place) {
  if (place == _lastPlace) return;
  _lastPlace = place;
  PlayerBehaviour::SetPlace(place);
  _textRank->SetText("");
}

void EnemyBehaviour::SetName(const std::string& /*name*/) { _textName->SetText(""); }

void EnemyBehaviour::SetSpeedBasedOnPlayerPosition(float playerZ) {
  if (!_chaseMode) return;
  const float distance = std::max(GetZPosition() - playerZ, 0.f);
  const float lead = distance * (_nerfFirstStages ? kNerfedLeadFactor : 1) / kWaitingLead;
  // At 34 units ahead the plain lead is 34 / 170 = 0.2, so the bot runs at 80% speed. When nerfed,
  // it is 0.2 * 1.6 = 0.32, which becomes a slowdown of 0.6. A bot behind the player has a lead of
  // 0 and is not slowed.
  _coefReduceSpeed = lead > 1 ? 1 : _nerfFirstStages ? NerfedSlowdown(lead, _nerfCoef) : lead;
}

engine::Task EnemyBehaviour::EnemyWin() {
  // Set directly, not through `Death`, which would freeze the body at once. The flag stops
  // steering and probing, while the body keeps its velocity until `Freeze`.
  _isDead = true;
  co_await foundation::StaticWaitForSeconds::wfs3;
  _playerVisual->SetActive(false);
  Freeze();
}

}  // namespace game
