#pragma once

#include <memory>

#include "sdk/core/request/api_response.h"
#include "sdk/progression/ranking/user_rank.h"

namespace Velkor::Services::MetaGame::Ranking {

/// A board as the backend sends it, and as it is cached: its entries in the backend's order, and the
/// player's own.
class RankResponse final : public APIResponse {
 public:
  RankResponse() = default;
  explicit RankResponse(const JSONObject& json) { RankResponse::Init(json); }

  RecordList<UserRank> Ranks;
  /// An entry with a best score of 0 when the board has none for the player.
  std::shared_ptr<UserRank> MyRank = std::make_shared<UserRank>();

  using APIResponse::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
};

}  // namespace Velkor::Services::MetaGame::Ranking
