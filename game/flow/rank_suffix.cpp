#include "game/flow/rank_suffix.h"

#include "engine/ui/language.h"
#include "game/race/player_controller.h"

namespace game {

std::string RankSuffix(int place) {
  return engine::ui::Language::Text("rank." +
                                    PlayerController::RankText(place).substr(std::to_string(place).size()));
}

}  // namespace game
