/*
 * Fills in settings that were stored unset, and applies settings to a camera.
 */
#include "kits/preview/camera_settings.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Velkor::Tools::UI {

void CameraSettings::OnAfterLoad() {
  if (!initialized) *this = {.initialized = true};
}

void CameraSettings::SetupCamera(engine::Camera& camera) const {
  engine::Transform& pose = camera.transform();
  // The offset is added to the current position, so the camera must be put back on the object
  // before each call; a second call alone would add it twice.
  pose.SetPosition(pose.position() + offset).SetRotation(engine::FromEuler(rotation));
  camera.clear = engine::Camera::Clear::SolidColor;
  camera.backgroundColor = backgroundColor;
  camera.nearClip = nearClipPlane;
  camera.farClip = farClipPlane;
  camera.orthographic = projectionType == CameraProjectionType::Orthographic;
  camera.orthographicSize = orthographicSize;
  camera.fieldOfView = fieldOfView;
}

}  // namespace Velkor::Tools::UI
