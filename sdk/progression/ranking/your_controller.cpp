/*
 * Hides the row for a missing entry or a zero score; otherwise passes position 0, which RankLine
 * replaces with the player's rank.
 */
#include "sdk/progression/ranking/your_controller.h"

namespace Velkor::Services::MetaGame::Ranking {

void YourController::Init(const RankResponse& response) {
  const bool scored = response.MyRank && response.MyRank->BestScore != 0;
  object().SetActive(scored);
  if (scored && yourLine) yourLine->Init(*response.MyRank, 0);
}

}  // namespace Velkor::Services::MetaGame::Ranking
