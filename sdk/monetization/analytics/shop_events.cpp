/*
 * Maps shop actions to gameplay events, which go to the providers in the config's gameplay list.
 * Earning and spending share one method, which builds the event key from the kind of transaction.
 * The value is 1 throughout, and details such as the item or the reason of a failure travel in the
 * parameters.
 */
#include "sdk/monetization/analytics/shop_events.h"

#include "sdk/monetization/analytics/analytics_center.h"

namespace Velkor::Services::ExternalServices::Analytics {

void ShopEvents::TryBuy(const std::string& item) {
  AnalyticsCenter::SendGamePlayEvent("try buy", 1, {{"item", item}});
}

void ShopEvents::Bought(const std::string& item) {
  AnalyticsCenter::SendGamePlayEvent("buy", 1, {{"item", item}});
}

void ShopEvents::FailBuy(const std::string& item, const std::string& failReason) {
  AnalyticsCenter::SendGamePlayEvent("error buy", 1, {{"item", item}, {"reason", failReason}});
}

void ShopEvents::ResourcesEarned(const std::string& name, float amount, const std::string& itemType,
                                 const std::string& itemId) {
  ResourcesEvents(name, amount, itemType, itemId, "earned");
}

void ShopEvents::ResourcesSpent(const std::string& name, float amount, const std::string& itemType,
                                const std::string& itemId) {
  ResourcesEvents(name, amount, itemType, itemId, "spent");
}

void ShopEvents::ResourcesEvents(const std::string& name, float amount, const std::string& itemType,
                                 const std::string& itemId, const std::string& transactionType) {
  // The value counts the event and not the amount: earning 50 of something sends resources earned
  // with value 1 and 50 as a parameter.
  AnalyticsCenter::SendGamePlayEvent(
      "resources " + transactionType, 1,
      {{"name", name}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
}

void ShopEvents::Unlock(const std::string& type, const std::string& name) {
  AnalyticsCenter::SendGamePlayEvent("unlock", 1, {{"type", type}, {"name", name}});
}

// Relies on the defaults: value 1 and no parameters.
void IAPEvents::BuyNoAds() { AnalyticsCenter::SendGamePlayEvent("buy no ads"); }

}  // namespace Velkor::Services::ExternalServices::Analytics
