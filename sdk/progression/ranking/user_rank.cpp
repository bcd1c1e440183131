/*
 * Adds score, rank and board id to the user's JSON, reading and writing the same three keys so
 * that an entry survives a round trip.
 */
#include "sdk/progression/ranking/user_rank.h"

#include <cmath>

namespace Velkor::Services::MetaGame::Ranking {

// A BestScore of 12345 with 2 digits gives 123.45.
double UserRank::ScoreDouble(int nbDigits) const { return BestScore / std::pow(10.0, nbDigits); }

void UserRank::Init(const JSONObject& json) {
  User::Init(json);
  BestScore = json["best_score"].ToInt();
  Rank = json["rank"].ToInt();
  RankId = json["rank_id"].ToText();
}

JSONObject UserRank::ToJSON() const {
  const JSONObject json = User::ToJSON();
  json.Add("best_score", BestScore);
  json.Add("rank", Rank);
  json.Add("rank_id", RankId);
  return json;
}

}  // namespace Velkor::Services::MetaGame::Ranking
