/*
 * Reads what a claim gave from JSON and writes it back under the same two keys, "products" and
 * "profile".
 */
#include "sdk/progression/achievements/model/achievement_reward.h"

namespace Velkor::Services::MetaGame::Achievements::Model {

void AchievementReward::Init(const JSONObject& json) {
  Products.clear();
  for (const JSONNode& element : json["products"].AsArray()) {
    Products.push_back(Shop::ShopProduct::Create(element.AsObject(), nullptr));
  }
  // Assigned even when there is no profile object, so a repeated Init drops the earlier user.
  User = json["profile"].IsObject() ? std::make_shared<sdk::SelfUser>(json["profile"].AsObject()) : nullptr;
}

JSONObject AchievementReward::ToJSON() const {
  const JSONObject json = {{"products", Tools::Extensions::JSONExtensions::ConvertIntoJSONArray(Products)}};
  if (User) json.Set("profile", User->ToJSON());
  return json;
}

}  // namespace Velkor::Services::MetaGame::Achievements::Model
