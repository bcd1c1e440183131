#pragma once

#include "engine/scene/behaviour.h"

namespace game {

class PlayerController;

/// Reports every runner that enters its trigger.
class FinishLineBehaviour final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<PlayerController> _playerController;

 private:
  void OnTriggerEntered(engine::SceneObject& other) override;
};

}  // namespace game
