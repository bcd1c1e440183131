/*
 * Declares the builder of the exit dialog, which returns its controller.
 */
#pragma once

#include "game/flow/exit_game_controller.h"

namespace content {

game::ExitGameController& BuildExitDialog(engine::SceneObject& root, engine::SceneObject& endPanel);

}  // namespace content
