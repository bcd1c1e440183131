#pragma once

#include "engine/scene/behaviour.h"
#include "game/race/runner/player_state.h"

namespace game {

/// A zone that speeds up every runner that touches it.
class BoostBehaviour final : public engine::Behaviour {
 public:
  // Set by the scene.
  BoostType _boostType = BoostType::WALL_BOOST;

 private:
  void OnTriggerEntered(engine::SceneObject& other) override { Boost(other); }
  void OnCollided(engine::SceneObject& other) override { Boost(other); }
  void Boost(engine::SceneObject& other);
};

}  // namespace game
