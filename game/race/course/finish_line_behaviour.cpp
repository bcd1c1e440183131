/*
 * Turns a trigger entry into a finish for `PlayerController`, and ignores objects that carry no
 * `PlayerBehaviour`.
 */
#include "game/race/course/finish_line_behaviour.h"

#include "game/race/player_controller.h"
#include "game/race/runner/player_behaviour.h"

namespace game {

void FinishLineBehaviour::OnTriggerEntered(engine::SceneObject& other) {
  if (auto* runner = other.Get<PlayerBehaviour>()) _playerController->PassFinishLine(*runner);
}

}  // namespace game
