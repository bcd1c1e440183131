/*
 * Turns the answer to a reset from JSON into its products and action token and back, under the
 * keys "products" and "action_token"; a null JSON leaves both fields as they are.
 */
#include "sdk/progression/daily_rewards/daily_reward_reset_response.h"

namespace Velkor::Services::MetaGame::DailyRewards::Model {

namespace Records = Tools::Extensions::JSONExtensions;

void DailyRewardResetResponse::Init(const JSONObject& json) {
  if (!json) return;
  Products = Records::ConvertIntoList<Shop::ShopProduct>(json["products"].AsArray());
  ActionToken = std::make_shared<sdk::ActionToken>(json["action_token"].AsObject());
}

JSONObject DailyRewardResetResponse::ToJSON() const {
  return {{"products", Records::ConvertIntoJSONArray(Products)}, {"action_token", ActionToken->ToJSON()}};
}

}  // namespace Velkor::Services::MetaGame::DailyRewards::Model
