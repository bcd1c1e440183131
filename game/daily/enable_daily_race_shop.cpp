/*
 * Updates the object's visibility whenever this behaviour is enabled; without a game controller,
 * the object is hidden.
 */
#include "game/daily/enable_daily_race_shop.h"

#include "game/daily/daily_race_controller.h"
#include "game/flow/game_controller.h"

namespace game {

void EnableDailyRaceShop::OnEnabled() {
  const GameController* game = GameController::Instance();
  if (_dailyGo) _dailyGo->SetActive(game && game->GetCurrentStage() >= DailyRaceController::kFirstStage);
}

}  // namespace game
