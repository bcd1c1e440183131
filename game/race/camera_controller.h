#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
class Camera;
class Light;
class RigidBody;
}  // namespace engine

namespace game {

/// Moves the pivot that the race camera hangs from. It follows the player's runner, widens the view with
/// speed, looks down zip-lines, and plays the shot at the finish. `GameController` drives it.
class CameraController final : public engine::Behaviour {
 public:
  /// Null before `Init`.
  static CameraController* Instance();

  // Set by the scene.
  engine::Ref<engine::RigidBody> _targetRigidBody;
  engine::Ref<engine::Camera> _mainCamera;
  /// Plays the finish shot, and is disabled at any other time.
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Light> _directionalLight;
  /// How promptly the pivot follows.
  float _speed = 5;
  /// Above this speed the view widens, by `_dezoomCoef` degrees for each unit a second.
  float _velocityToDeZoom = 10;
  float _dezoomCoef = 1;
  /// How promptly the view widens and turns.
  float _dezoomSpeed = 1;
  float _initFOV = 60;
  float _maxFOV = 90;
  /// How far the runner may stray sideways in a race before the pivot follows.
  float _XToStartMoving = 5;

  /// Added to the runner's position, until the next race starts.
  engine::Vec3 _offSet{0};

  void Init();
  void Play();
  void Reset();
  /// For when the runner has been put somewhere else: following it there would lead through the buildings.
  void CutToTarget();
  void CameraFixedUpdate();
  void CameraWin();

  void SetOnTyrolienne(bool riding) { _ontyrolienne = riding; }
  void SetTyrolienneToLookAt(const engine::SceneObject& end);

  /// Shadows are on only where the frame rate allows.
  void EnableShadow();
  /// The screens over the race have closed: shadows come back shortly.
  void CloseAllCamera();
  void EnableShopCamera();
  void EnableChestRoomCamera() { EnableShopCamera(); }
  /// A disabled camera sees only what is very near.
  void EnableCamera(bool enabled);

 private:
  engine::Task WinShot();
  float FieldOfViewAt(float speed) const;
  void MoveTowards(engine::Vec3 position, float share);
  void TurnTowards(engine::Quat rotation, float share);
  void ZoomTowards(float fieldOfView, float share);

  float _currentXToStartMoving = 0;
  bool _ontyrolienne = false;
  engine::Quat _quaternionToLookAt = engine::kNoRotation;
  engine::Quat _initQuaternion = engine::kNoRotation;
  engine::TaskHandle _coroutine;
};

}  // namespace game
