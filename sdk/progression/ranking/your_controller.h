#pragma once

#include "engine/scene/behaviour.h"
#include "sdk/progression/ranking/rank_line.h"
#include "sdk/progression/ranking/rank_response.h"

namespace Velkor::Services::MetaGame::Ranking {

/// The player's own row under a board, shown only when the player has scored on it.
class YourController final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<RankLine> yourLine;

  void Init(const RankResponse& response);
};

}  // namespace Velkor::Services::MetaGame::Ranking
