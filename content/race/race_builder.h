#pragma once

#include "game/race/camera_controller.h"
#include "game/race/course/pattern_controller.h"
#include "game/race/player_controller.h"

namespace content {

struct RaceParts {
  game::CameraController& camera;
  game::PatternController& course;
  game::PlayerController& manager;
};

/// Adds the main camera, the start and the finish, the eleven runners and their controllers. The scene goes
/// on to give the camera its light, and the manager its game controller, rank label, progress bar and exit
/// dialog; the game controller then builds the course.
RaceParts BuildRace(engine::SceneObject& root);

}  // namespace content
