#pragma once

#include "game/flow/game_controller.h"

namespace game {

/// What the panels' closing clips call when they end.
class AnimatorEvents final : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<GameController> _gameController;

  void LaunchGame() { _gameController->Play(); }
  void LaunchMenu() { _gameController->ReturnToMenu(false); }
};

}  // namespace game
