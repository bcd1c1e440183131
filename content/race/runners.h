#pragma once

#include "game/race/runner/player_behaviour.h"

namespace content {

/// The player's runner, in the first skin and tag. `camera` turns the pointer into a drag.
game::PlayerBehaviour& AddPlayer(engine::SceneObject& parent, engine::Camera& camera);
/// A bot, which never hides `player` from the camera.
game::PlayerBehaviour& AddBot(engine::SceneObject& parent, game::PlayerBehaviour& player);

}  // namespace content
