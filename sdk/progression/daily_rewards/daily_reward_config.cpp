/*
 * Converts the daily-reward module between JSON and a list of rewards plus a map of restore
 * prices. Of builds the config from an application record, and GetRestorePrice looks a currency up
 * under the text that PriceKey gives it, so those texts must match the keys used in the JSON.
 */
#include "sdk/progression/daily_rewards/daily_reward_config.h"

namespace Velkor::Services::MetaGame::DailyRewards::Model {

namespace Records = Tools::Extensions::JSONExtensions;

void DailyRewardRestorePriceSingleInfos::Init(const JSONObject& json) {
  if (!json) return;
  // Unlike the two texts below, these fields are read without a check for their key, so a second
  // Init overwrites them even when it is absent.
  Active = json["active"].ToBool();
  Price = json["price"].ToInt();
  if (json.Has("currency")) Currency = json["currency"].ToText();
  if (json.Has("sku")) Sku = json["sku"].ToText();
}

JSONObject DailyRewardRestorePriceSingleInfos::ToJSON() const {
  return {{"active", Active}, {"price", Price}, {"currency", Currency}, {"sku", Sku}};
}

std::shared_ptr<DailyRewardConfig> DailyRewardConfig::Of(const Nimbora::Application& application) {
  if (!application.DailyReward) return nullptr;
  return std::make_shared<DailyRewardConfig>(application.DailyReward);
}

std::string DailyRewardConfig::PriceKey(Shop::CURRENCY currency) {
  switch (currency) {
    case Shop::CURRENCY::PREMIUM:
      return "premium_currency";
    case Shop::CURRENCY::COINS:
      return "coins";
    case Shop::CURRENCY::IAP:
      return "iap";
    default:
      return "soft_currency";
  }
}

DailyRewardConfig::Price DailyRewardConfig::GetRestorePrice(Shop::CURRENCY currency) const {
  const Price* price = RestorePrice.Find(PriceKey(currency));
  return price ? *price : nullptr;
}

void DailyRewardConfig::Init(const JSONObject& json) {
  if (!json) return;
  Rewards = Records::ConvertIntoList<Shop::ShopProductRef>(json["rewards"].AsArray());
  // Cleared before the type check, so JSON without a price object ends with no prices rather than
  // those of an earlier Init.
  RestorePrice.clear();
  const JSONNode prices = json["restore_price"];
  if (!prices.IsObject()) return;
  for (const auto& [key, price] : prices.AsObject()) {
    // Read as an empty price, it would restore for nothing.
    if (!price.IsObject()) continue;
    RestorePrice.Set(key, std::make_shared<DailyRewardRestorePriceSingleInfos>(price.AsObject()));
  }
}

JSONObject DailyRewardConfig::ToJSON() const {
  const JSONObject prices;
  for (const auto& [key, price] : RestorePrice) prices.Add(key, price->ToJSON());
  return {{"rewards", Records::ConvertIntoJSONArray(Rewards)}, {"restore_price", prices}};
}

}  // namespace Velkor::Services::MetaGame::DailyRewards::Model
