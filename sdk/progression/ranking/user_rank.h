#pragma once

#include <string>

#include "sdk/core/account/user.h"

namespace Velkor::Services::MetaGame::Ranking {

/// One player's place on a board: the public profile, with the best score and the position.
class UserRank final : public sdk::User {
 public:
  UserRank() = default;
  explicit UserRank(const JSONObject& json) { UserRank::Init(json); }

  int BestScore = 0;
  int Rank = 0;
  /// The board's id.
  std::string RankId;

  /// For a score kept as a whole number with `nbDigits` decimals.
  double ScoreDouble(int nbDigits) const;

  using User::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
};

}  // namespace Velkor::Services::MetaGame::Ranking
