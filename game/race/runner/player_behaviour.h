#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_id.h"
#include "engine/physics/physics.h"
#include "engine/scene/behaviour.h"
#include "game/race/runner/player_state.h"

namespace engine {
class Animator;
class Camera;
class Material;
class ParticleSystem;
class RigidBody;
struct Sprite;
}  // namespace engine
namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace game {

class TyrolienneBehaviour;

/// One runner. It runs along +Z by itself, and short rays tell it when to jump, land, climb, vault, run along
/// a wall or grab a zip-line; the pointer only moves it sideways. `PlayerController` drives it.
///
/// Each `player_*.cpp` beside this header holds one of the groups of operations below.
class PlayerBehaviour : public engine::Behaviour {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  using Vec3 = engine::Vec3;

  /// The slots of `_particleSystems`.
  enum Particle {
    kBoostStreaks,
    kBoostBurst,
    kFastJump,
    kDust,
    kLanding,
    kLeftWallKick,
    kBoostRing,
    kRightWallKick,
    kTakeOff,
  };

  /// An obstacle on this layer is slid under; any other that `_jumpOverLayer` holds is vaulted.
  static constexpr int kSliderLayer = 12;
  /// The body's drag, except on a wall.
  static constexpr float kAirDrag = 0.1f;

  static constexpr engine::AnimatorId Move1{"Move"};
  static constexpr engine::AnimatorId Jump_Over{"Jump Over"};
  static constexpr engine::AnimatorId Jump_Over_Float{"Jump Over Float"};
  static constexpr engine::AnimatorId Wall_Run_R{"Wall Run R"};
  static constexpr engine::AnimatorId Wall_Run_L{"Wall Run L"};
  static constexpr engine::AnimatorId On_Air{"On Air"};
  static constexpr engine::AnimatorId Climb{"Climb"};
  static constexpr engine::AnimatorId Jump_Float{"Jump Float"};
  static constexpr engine::AnimatorId Falling_float{"Falling Float"};
  static constexpr engine::AnimatorId Zipline{"Zipline"};
  static constexpr engine::AnimatorId Victory{"Victory"};
  static constexpr engine::AnimatorId Defeat{"Defeat"};

  // Set by the scene.
  float _initSpeed = 4;
  float _maxSpeed = 8;
  /// What each boost multiplies the speed by.
  float _coefBoost = 1.2f;
  float _climbingSpeed = 4;
  /// How far, and how promptly, a drag moves the runner.
  float _xSmoothness = 1;
  float _xSpeed = 1;
  /// How promptly, and by how many degrees at most, it leans.
  float _rotationLerp = 1;
  float _rotationMax = 25;
  /// Side walls narrow these for as long as they are near.
  float _xMax = 10;
  float _xMin = -10;
  /// Half the drag that steers hardest, as a share of `SteeringWidth`.
  float _joystickLength = 0.1f;
  float _jumpForce = 4;
  Vec3 _jumpVector = engine::kUp;
  float _yToDie = -7;
  /// What is left of a released drag after each frame.
  float _holdDownDecceleration = 0.9f;
  bool _isPlayer = false;
  Ref<engine::RigidBody> _rigidbody;
  /// The child that leans, and wears the skin.
  Ref<engine::SceneObject> _playerVisual;
  Ref<engine::SceneObject> _currentSkinGo, _crownGo;
  Ref<engine::Animator> _animator;
  Ref<engine::Camera> _mainCamera;
  engine::LayerMask _groundLayer = 0, _jumpOverLayer = 0, _tyrolienneLayer = 0;
  /// Missing slots are ignored.
  std::vector<Ref<engine::ParticleSystem>> _particleSystems;
  // Set by the scene, or left out.
  Ref<engine::ParticleSystem> _particleSystemWin;
  Ref<engine::ui::Slider> _debugSlider, _debugSlider2;
  Ref<engine::ui::Label> _debugSliderText, _debugSliderText2;
  /// Where the A key puts the runner during a race.
  Ref<engine::SceneObject> FinishLane;

  // A race from start to finish: player_behaviour.cpp.
  virtual void Init(Vec3 initPosition, bool chaseMode);
  virtual void Play();
  void Reset(Vec3 initPosition);
  virtual void SpawnAtPosition(Vec3 position);
  void RespawnNearBy();
  /// Stops the runner where it is, until the next race.
  void Death();
  /// The player's finish: slows the whole game to a halt over 50 frames, and leaves it so.
  engine::Task Win();
  virtual void SetPlace(int place);
  void SetCourroneFalseTuto();

  // For bots.
  virtual void SetSpeedBasedOnPlayerPosition(float /*playerZ*/) {}
  virtual void SetName(const std::string& /*name*/) {}
  virtual void ApplyNerf(bool /*apply*/) {}
  virtual engine::Task EnemyWin();

  // The physics step, and what it probes for in each state: player_probes.cpp.
  void FixedUpdatePlayer();

  // Entering states, jumps and boosts: player_moves.cpp.
  virtual void SetState(PlayerState state);
  /// One object boosts only once in a row; a boost with none always counts.
  void AddBoost(BoostType type, Ref<engine::SceneObject> boostGo);

  // Zip-lines: player_zip_line.cpp.
  void Tyrolienne(const TyrolienneBehaviour& line);
  /// The point between the two limits that is nearest to `point`.
  static Vec3 ClosestPoint(Vec3 limit1, Vec3 limit2, Vec3 point);

  // Steering: player_steering.cpp.
  /// The drag starts from zero, where the pointer is now.
  void BeforePlay();
  /// Reads the pointer, once a frame.
  virtual void UpdatePlayer();
  /// The pixels that a drag is measured against: the view's width, or that of its upright middle when it is
  /// wide, so that steering takes no longer a drag there.
  float SteeringWidth() const;
  void SetABControl(bool normal);
  void SetJoystickLength();
  void SetXSmoothness();

  // Looks: player_looks.cpp.
  /// With no trail, the skin's two body colours are replaced by the two materials.
  void EquipSkin(const engine::Template& playerSkin, const engine::Template& trailSkin,
                 const engine::Sprite& tagSkin, const std::shared_ptr<engine::Material>& mat1,
                 const std::shared_ptr<engine::Material>& mat2);
  void PlayParticle(int index);
  void StopParticle(int index);

  float GetZPosition() const { return transform().position().z; }
  /// Counts from 1.
  int GetPlace() const { return _currentPlace; }
  PlayerState state() const { return _currentState; }
  float speed() const { return _currentSpeed; }
  /// The share of `speed` that the runner holds back.
  float slowdown() const { return _coefReduceSpeed; }
  bool dead() const { return _isDead; }
  /// Of the wall being run along, or the last one.
  bool wallOnRight() const { return _wallJumpingRight; }
  bool onZipLine() const { return _goingToTyrolienne; }

  // For whoever watches a race; they are raised after the fact.
  engine::Event<BoostType> OnBoosted;
  engine::Event<> OnRespawned;

 protected:
  /// Casts one ray. What it hits is left in `_hit`.
  bool Probe(engine::LayerMask layers, Vec3 origin, Vec3 direction, float length);
  float SpeedRatio() const { return _currentSpeed / _initSpeed; }
  void Freeze();

  PlayerState _currentState = PlayerState::STANBY;
  bool _isDead = false;
  bool _wallJumpingRight = false;
  float _coefReduceSpeed = 0;
  /// The drag that steers, as a share of `SteeringWidth`.
  Vec3 _movementMousePosition{0};

 private:
  friend struct RunnerInspection;

  /// Values of "Move".
  static constexpr float kJog = 0.35f, kRun = 0.67f, kSprint = 1;

  void OnFrame() override;

  void Running();
  void Jumping();
  void WallRunning();
  void Climbing();
  void KeepClearOfSideWalls();
  void VaultOrSlide();
  bool ReachForZipLine(Vec3 origin, Vec3 direction, float length);
  bool FindWallToRunAlong();
  engine::Task StopMoving(float seconds, PlayerState state);

  void EnterJumping();
  void EnterRunning();
  void EnterWallRunning();
  void EnterClimbing();
  void EnterStandby();
  void Jump(float force);
  void WallJumping();
  void JumpBoost();
  void Leap(float force);
  void Launch(float force, float lift, Vec3 side = {});
  void ShowWallRun(bool shown);

  void OnTyrolienneFixedUpdate();
  void LeaveZipLine();
  /// The leap off the end of a zip-line.
  engine::Task BORDEL();

  Vec3 pointer() const;
  void Move();
  void DragAnchorAlong(float steer);
  void Lean(float degrees);

  void StopAllParticles();

  float _currentSpeed = 0;
  int _currentPlace = 1;
  bool _isGoingForward = false;
  bool _canRotate = false;
  bool _stopMoving = false;
  bool _winning = false;
  engine::Ray _currentRay;
  engine::RayHit _hit;
  Ref<engine::SceneObject> _lastPlatform, _lastBoost;
  Vec3 _initPos{0};

  bool _goingToTyrolienne = false;
  bool _onTyrolienne = false;
  /// Until the runner touches something again, so that it does not grab the cable it has just left.
  bool _tookTyrolienne = false;
  Vec3 _nearestPointToTyrolienne{0};
  Vec3 _tyrolienneEnd{0};

  Vec3 _mouseDownPosition{0};
  Vec3 _currentMousePosition{0};
  float _initXMax = 10;
  float _initJoystickLength = 0;
  float _initXSmoothness = 0;
  float _initRotationLerp = 10;
};

}  // namespace game
