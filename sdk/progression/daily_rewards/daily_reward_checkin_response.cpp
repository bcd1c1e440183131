/*
 * Turns the outcome of a check-in into JSON and back, one optional key at a time.
 */
#include "sdk/progression/daily_rewards/daily_reward_checkin_response.h"

namespace Velkor::Services::MetaGame::DailyRewards::Model {

void DailyRewardCheckinResponse::Init(const JSONObject& json) {
  if (!json) return;
  if (json.Has("should_restore")) ShouldRestore = json["should_restore"].ToBool();
  if (json.Has("should_claim")) ShouldClaim = json["should_claim"].ToBool();
  // A missing or non-object ticket leaves ActionToken as it was, which is null on a new object;
  // ToJSON omits the key when there is none.
  if (json["action_token"].IsObject())
    ActionToken = std::make_shared<sdk::ActionToken>(json["action_token"].AsObject());
}

JSONObject DailyRewardCheckinResponse::ToJSON() const {
  JSONObject json = {{"should_restore", ShouldRestore}, {"should_claim", ShouldClaim}};
  if (ActionToken) json.Add("action_token", ActionToken->ToJSON());
  return json;
}

}  // namespace Velkor::Services::MetaGame::DailyRewards::Model
