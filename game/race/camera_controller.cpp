/*
 * Eases a pivot towards the runner and the camera towards a field of view, covering a share of the
 * remaining difference at each step. `Init` has to come first, because it records the rotation to
 * which cuts and normal steps return. `Reset` ends a zip-line ride or finish shot and sets the
 * narrow sideways dead zone of the menu; `Play` resets again and then widens it for the race. The
 * finish shot is a task of its own, which `Reset` stops.
 */
#include "game/race/camera_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/flow/game_controller.h"

namespace game {
namespace {

using engine::kUp;
using engine::Time;
using engine::Vec3;

/// A physics step in real time, which the slow motion does not change.
constexpr float kRealStep = Time::kDefaultStep;
constexpr float kMenuDeadZone = 0.1f;
constexpr float kZipLineFieldOfView = 50;

constexpr float kWinShotSeconds = 3;
constexpr float kWinShotDrop = 3;
constexpr float kWinShotHaste = 3;
/// The finish is seen through the view that goes with this speed.
constexpr float kWinShotSpeed = 12;

constexpr int kLeastFpsForShadows = 26;
constexpr float kShadowDelay = 0.5f;
constexpr float kFarSight = 1000;
constexpr float kNearSight = 5;

}  // namespace

CameraController* CameraController::Instance() {
  return engine::PerEngine<engine::Ref<CameraController>>().get();
}

void CameraController::Init() {
  engine::PerEngine<engine::Ref<CameraController>>() = this;
  transform().SetInterpolated(true);
  _initQuaternion = transform().rotation();
  _mainCamera->fieldOfView = _initFOV;
  _offSet = {};
  _currentXToStartMoving = _XToStartMoving;
}

void CameraController::Play() {
  Reset();
  // Cleared only after `Reset` has cut to the runner with the old offset, so the pivot eases out
  // of that offset instead of jumping. The dead zone is also set after `Reset`, which would
  // overwrite it.
  _offSet = {};
  _currentXToStartMoving = _XToStartMoving;
  CloseAllCamera();
}

void CameraController::Reset() {
  _currentXToStartMoving = kMenuDeadZone;
  _coroutine.Stop();
  _animator->Rebind();
  _animator->SetEnabled(false);
  _mainCamera->fieldOfView = _initFOV;
  _ontyrolienne = false;
  CutToTarget();
  EnableShadow();
}

void CameraController::CutToTarget() {
  transform().SetPosition(_targetRigidBody->transform().position() + _offSet).SetRotation(_initQuaternion);
  transform().SkipInterpolation();
}

void CameraController::CameraFixedUpdate() {
  Vec3 wanted = _targetRigidBody->transform().position() + _offSet;
  // Keeps the pivot's own x while the runner is within the dead zone, and otherwise aims at the
  // zone's edge. With a zone of 5, the pivot at x 0 and the runner at 8, the range is 3 to 13, so
  // the pivot heads for 3.
  wanted.x = std::clamp(transform().position().x, wanted.x - _currentXToStartMoving,
                        wanted.x + _currentXToStartMoving);

  const float share = _dezoomSpeed * kRealStep;
  if (_ontyrolienne) {
    wanted -= kUp;
    TurnTowards(_quaternionToLookAt, share);
    ZoomTowards(kZipLineFieldOfView, 2 * share);
  } else {
    TurnTowards(_initQuaternion, 2 * share);
    ZoomTowards(FieldOfViewAt(_targetRigidBody->velocity().z), share);
  }
  MoveTowards(wanted, _speed * Time::step());
}

void CameraController::CameraWin() {
  _animator->SetEnabled(true);
  _coroutine = StartTask(WinShot());
}

engine::Task CameraController::WinShot() {
  for (float elapsed = 0; elapsed < kWinShotSeconds; elapsed += kRealStep) {
    MoveTowards(_targetRigidBody->transform().position() - kWinShotDrop * kUp,
                _speed * kWinShotHaste * kRealStep);
    // `Init` turned interpolation on for moves made in physics steps. The shot moves the pivot
    // once a frame, so each move has to show at once.
    transform().SkipInterpolation();
    ZoomTowards(FieldOfViewAt(kWinShotSpeed), _dezoomSpeed * kWinShotHaste * kRealStep);
    co_await engine::NextFrame();
  }
}

void CameraController::SetTyrolienneToLookAt(const engine::SceneObject& end) {
  // Taken once, from where the pivot is at the time of the call; the rotation is not updated as
  // the ride goes on.
  _quaternionToLookAt = engine::LookRotation(end.transform().position() - transform().position());
}

float CameraController::FieldOfViewAt(float speed) const {
  // With the default settings, speed 12 gives 60 + (12 - 10) * 1 = 62 degrees, speeds up to 10
  // give 60, and the cap of 90 is reached at speed 40.
  return std::min(_maxFOV, _initFOV + std::max(speed - _velocityToDeZoom, 0.f) * _dezoomCoef);
}

void CameraController::MoveTowards(Vec3 position, float share) {
  transform().SetPosition(engine::Lerp(transform().position(), position, share));
}

void CameraController::TurnTowards(engine::Quat rotation, float share) {
  // `glm::slerp` does not limit the share itself; one above 1 would turn past the wanted rotation.
  transform().SetRotation(glm::slerp(transform().rotation(), rotation, engine::Clamp01(share)));
}

void CameraController::ZoomTowards(float fieldOfView, float share) {
  _mainCamera->fieldOfView = engine::Lerp(_mainCamera->fieldOfView, fieldOfView, share);
}

void CameraController::EnableShadow() {
  // The cast drops the fraction, so 25.9 frames a second counts as 25 and leaves shadows off.
  _directionalLight->shadows = static_cast<int>(GameController::Instance()->GetFps()) >= kLeastFpsForShadows;
}

void CameraController::CloseAllCamera() {
  CallAfter(kShadowDelay, engine::Callback(this, &CameraController::EnableShadow));
}

void CameraController::EnableShopCamera() { _directionalLight->shadows = false; }

void CameraController::EnableCamera(bool enabled) { _mainCamera->farClip = enabled ? kFarSight : kNearSight; }

}  // namespace game
