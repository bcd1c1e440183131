/*
 * Hands the zone's boost type and object to the runner that touches it, and ignores objects
 * without a `PlayerBehaviour`.
 */
#include "game/race/course/boost_behaviour.h"

#include "game/race/runner/player_behaviour.h"

namespace game {

void BoostBehaviour::Boost(engine::SceneObject& other) {
  if (auto* runner = other.Get<PlayerBehaviour>()) runner->AddBoost(_boostType, object());
}

}  // namespace game
