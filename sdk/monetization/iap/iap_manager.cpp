/*
 * Answers purchase requests without a store while keeping a record of what was bought in the data
 * cache. The constructor loads that record and SaveData writes it back under the same key, so the
 * two must agree on the JSON form. Buying resolves at once with false, and restoring with an empty
 * list.
 */
#include "sdk/monetization/iap/iap_manager.h"

#include "engine/core/engine.h"
#include "foundation/cache/data_cache.h"
#include "foundation/core/hullan_log.h"
#include "foundation/util/collections/dictionary_extensions.h"

namespace Velkor::Services::Monetization::IAP {

void IAPSaves::Init(const JSONObject& json) {
  // Nothing is cleared first, so names missing from the JSON keep their value.
  for (const auto& [name, bought] : json) Set(name, bought.ToBool());
}

JSONObject IAPSaves::ToJSON() const {
  return Tools::Extensions::DictionnaryExtensions::ConvertToJSON(_hasBought);
}

IAPManager::IAPManager() { _iapSaves.Init(DataCache::GetJSONObject(IAP_CACHE_KEY)); }

IAPManager& IAPManager::Instance() { return engine::PerEngine<IAPManager>(); }

engine::Promise<bool> IAPManager::BuyInApp(const std::string& /*name*/) {
  foundation::HullanLog::LogError(foundation::LogSource::IAP, "IAP NOT ACTIVATED");
  return engine::Promise<bool>::Resolved(false);
}

engine::Promise<std::vector<IAPProduct>> IAPManager::RestorePurchases() {
  return engine::Promise<std::vector<IAPProduct>>::Resolved(std::vector<IAPProduct>());
}

void IAPManager::SaveData() const { DataCache::Keep(IAP_CACHE_KEY, _iapSaves.ToJSON()); }

}  // namespace Velkor::Services::Monetization::IAP
