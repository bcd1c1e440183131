/*
 * Reads a board from JSON and writes it back under the same two keys, so that what ToJSON produced
 * can go through Init again. The base class handles its own fields first, in both directions.
 */
#include "sdk/progression/ranking/rank_response.h"

namespace Velkor::Services::MetaGame::Ranking {

namespace Records = Tools::Extensions::JSONExtensions;

void RankResponse::Init(const JSONObject& json) {
  APIResponse::Init(json);
  Ranks = Records::ConvertIntoList<UserRank>(json["ranks"].AsArray());
  MyRank = Records::ConvertInto<UserRank>(json["my_rank"].AsObject());
}

JSONObject RankResponse::ToJSON() const {
  const JSONObject json = APIResponse::ToJSON();
  json.Set("ranks", Records::ConvertIntoJSONArray(Ranks));
  json.Set("my_rank", Records::ToJSONSecure(MyRank));
  return json;
}

}  // namespace Velkor::Services::MetaGame::Ranking
