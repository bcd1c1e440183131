#include "content/race/camera_rig.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"

namespace content {
namespace {

using engine::Ease;
using engine::SceneObject;
using engine::Vec3;

const Vec3 kEye{0, 3, -5.6f};
constexpr float kPitch = 16;

/// Swings round the winner, to look at it from the front.
engine::Clip FinishShot() {
  constexpr float kSwing = 1.1f;
  const Vec3 eye{0, 0.45f, -5};
  constexpr float kFinalPitch = 2;
  // The controller catches up with the runner and drops the pivot by three units, all at once; the arm hides
  // both.
  return engine::Clip("Finish")
      .Move("Arm", {{0, Vec3(0, 3, -1.4f)}, {0.4f, Vec3(0, 3, 0), Ease::Out}})
      .Turn("Arm", {{0, Vec3(0)}, {kSwing, Vec3(0, 166, 0)}, {6, Vec3(0, 176, 0), Ease::Out}})
      .Move("Arm/Mount", {{0, Vec3(0)}, {kSwing, eye - kEye}})
      .Turn("Arm/Mount", {{0, Vec3(0)}, {kSwing, Vec3(kFinalPitch - kPitch, 0, 0)}});
}

}  // namespace

game::CameraController& AddCameraRig(SceneObject& parent, Vec3 position) {
  SceneObject& pivot = parent.AddChild("Camera pivot", position);
  SceneObject& mount = pivot.AddChild("Arm").AddChild("Mount", kEye);
  mount.transform().SetLocalRotation(engine::AngleAxis(kPitch, engine::kRight));

  auto& controller = pivot.Add<game::CameraController>();
  controller._mainCamera = mount.AddChild("Main Camera").Add<engine::Camera>();
  controller._animator =
      pivot.Add<engine::Animator>(engine::AnimatorGraph().State(FinishShot()), engine::TimeBase::Real);
  controller._animator->SetEnabled(false);
  controller._speed = 16;
  controller._XToStartMoving = 0.45f;
  controller._initFOV = 66;
  controller._maxFOV = 74;
  controller._velocityToDeZoom = 14;
  controller._dezoomCoef = 0.7f;
  controller._dezoomSpeed = 2;
  return controller;
}

}  // namespace content
