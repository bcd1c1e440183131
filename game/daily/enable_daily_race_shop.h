#pragma once

#include "engine/scene/behaviour.h"

namespace game {

/// Hides what advertises the daily race until the player may enter it.
class EnableDailyRaceShop final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::SceneObject> _dailyGo;

 private:
  void OnEnabled() override;
};

}  // namespace game
