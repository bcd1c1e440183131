/*
 * Measures a threshold against its achievement's value, keeps its claim ticket and converts it to
 * and from JSON. The value is not stored here: Progress reads it from the owner at each call, and
 * Ratio and IsComplete build on that, so a change to the owner shows at once.
 */
#include "sdk/progression/achievements/model/achievement_threshold.h"

#include <algorithm>

#include "sdk/progression/achievements/model/achievement.h"

namespace Velkor::Services::MetaGame::Achievements::Model {

int AchievementThreshold::Progress() const {
  const auto owner = Achievement.lock();
  return owner ? owner->UserValue : 0;
}

float AchievementThreshold::Ratio() const {
  if (ThresholdValue == 0) return 1;
  // The casts keep the fraction: 50 towards a value of 200 gives 0.25, and 300 is cut to 1.
  return std::min(1.f, static_cast<float>(Progress()) / static_cast<float>(ThresholdValue));
}

bool AchievementThreshold::IsComplete() const { return Progress() >= ThresholdValue && HasActionToken(); }

void AchievementThreshold::RegisterActionToken(std::string actionId, std::string actionToken) {
  ActionId = std::move(actionId);
  ActionToken = std::move(actionToken);
}

int AchievementThreshold::CompareTo(const AchievementThreshold& other) const {
  return ThresholdValue < other.ThresholdValue ? -1 : ThresholdValue > other.ThresholdValue ? 1 : 0;
}

void AchievementThreshold::Init(const JSONObject& json) {
  Xp = json["xp"].ToInt();
  ThresholdValue = json["value"].ToInt();
  // From here on an absent member leaves what the record held, while xp and value are always
  // overwritten.
  if (json.Has("description")) Description = json["description"].ToText();
  if (json["actionToken"].IsObject()) {
    ActionId = json["actionToken"]["action_id"].ToText();
    ActionToken = json["actionToken"]["action_token"].ToText();
  }
  if (json["prize"].IsObject()) Prize = std::make_shared<Shop::ShopProductRef>(json["prize"].AsObject());
}

JSONObject AchievementThreshold::ToJSON() const {
  const JSONObject json = {{"xp", Xp}, {"description", Description}, {"value", ThresholdValue}};
  if (Prize) json.Set("prize", Prize->ToJSON());
  // After a claim the action id remains but the token is empty, so no ticket is written.
  if (!ActionId.empty() && HasActionToken()) {
    json.Set("actionToken", JSONObject{{"action_id", ActionId}, {"action_token", ActionToken}});
  }
  return json;
}

}  // namespace Velkor::Services::MetaGame::Achievements::Model
