#pragma once

#include "game/race/camera_controller.h"

namespace content {

/// The pivot that follows the player, with the main camera behind and above it. The caller sets the
/// controller's target and light.
game::CameraController& AddCameraRig(engine::SceneObject& parent, engine::Vec3 position);

}  // namespace content
