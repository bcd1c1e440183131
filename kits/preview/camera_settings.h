#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
}

namespace Velkor::Tools::UI {

enum class CameraProjectionType { Perspective, Orthographic };

/// How the off-screen camera frames one object. Renders share it, so a change shows in their next picture.
struct CameraSettings {
  /// For settings read from stored data: those that were never filled in get the defaults.
  void OnAfterLoad();
  /// Moves a camera that stands on the object to its viewpoint, and sets its lens.
  void SetupCamera(engine::Camera& camera) const;

  bool initialized = false;
  /// From the object to the camera.
  engine::Vec3 offset{0, 0, -5};
  /// Of the camera and of the object, in degrees.
  engine::Vec3 rotation{0};
  engine::Vec3 Item3DRotation{0};
  float nearClipPlane = 0.01f;
  float farClipPlane = 100;
  float orthographicSize = 5;
  float fieldOfView = 45;
  engine::Color backgroundColor{1, 1, 1, 0};
  CameraProjectionType projectionType = CameraProjectionType::Perspective;
};

using CameraSettingsPtr = std::shared_ptr<CameraSettings>;

}  // namespace Velkor::Tools::UI
