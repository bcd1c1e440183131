#include "content/race/camera_rig.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"

namespace content {
namespace {

using engine::Ease;
using engine::SceneObject;
using engine::Vec3;

const Vec3 kEye{0, 3.1f, -5.4f};
constexpr float kPitch = 15;

/// Swings round the winner, to look at it from the front and a little below.
engine::Clip FinishShot() {
  constexpr float kSwing = 1.1f;
  const Vec3 eye{0, 0.1f, -4.4f};
  constexpr float kFinalPitch = -1;
  // The controller drops the pivot by three units within a few frames; the arm rises as fast.
  return engine::Clip("Finish")
      .Move("Arm", {{0, Vec3(0, 1.2f, 0)}, {0.08f, Vec3(0, 3, 0), Ease::Out}})
      .Turn("Arm", {{0, Vec3(0)}, {kSwing, Vec3(0, -160, 0)}, {6, Vec3(0, -174, 0), Ease::Out}})
      .Move("Arm/Main Camera", {{0, Vec3(0)}, {kSwing, eye - kEye}})
      .Turn("Arm/Main Camera", {{0, Vec3(0)}, {kSwing, Vec3(kFinalPitch - kPitch, 0, 0)}});
}

}  // namespace

game::CameraController& AddCameraRig(SceneObject& parent, Vec3 position) {
  SceneObject& pivot = parent.AddChild("Camera pivot", position);
  SceneObject& eye = pivot.AddChild("Arm").AddChild("Main Camera", kEye);
  eye.transform().SetLocalRotation(engine::AngleAxis(kPitch, engine::kRight));

  auto& controller = pivot.Add<game::CameraController>();
  controller._mainCamera = eye.Add<engine::Camera>();
  controller._animator =
      pivot.Add<engine::Animator>(engine::AnimatorGraph().State(FinishShot()), engine::TimeBase::Real);
  controller._animator->SetEnabled(false);
  controller._speed = 11;
  controller._XToStartMoving = 0.3f;
  controller._initFOV = 68;
  controller._maxFOV = 80;
  controller._velocityToDeZoom = 14;
  controller._dezoomCoef = 1;
  controller._dezoomSpeed = 2;
  return controller;
}

}  // namespace content
