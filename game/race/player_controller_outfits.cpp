#include "game/race/name_controller.h"
#include "game/race/player_controller.h"
#include "game/race/runner/player_behaviour.h"

namespace game {

void PlayerController::SetIAName() {
  const std::vector<std::string> names = _nameController->GetEnemyNames();
  for (std::size_t i = 1; i < _allPlayers.size() && i <= names.size(); ++i)
    _allPlayers[i]->SetName(names[i - 1]);
  EquipEnemies();
}

// Until there is a shop, runners keep what the scene dressed them in.
void PlayerController::EquipPlayer() {}
void PlayerController::EquipEnemies() {}
void PlayerController::ResetAllSkin() {}

}  // namespace game
