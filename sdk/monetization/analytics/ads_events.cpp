/*
 * Turns steps in the life of an ad into analytics events and keeps a lasting count of the ads
 * shown. The public methods choose a base key and parameters, and all but the provider's start end
 * in one `AdsEvent`, which builds the final key, sends it and saves the counters. The counters are
 * one shared object per engine, read from the cache on first use.
 */
#include "sdk/monetization/analytics/ads_events.h"

#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "foundation/cache/data_cache.h"
#include "foundation/cache/saved_count.h"
#include "sdk/monetization/analytics/catalogue.h"

namespace Velkor::Services::ExternalServices::Ads {
namespace {

using Analytics::Catalogue::WithCustom;
using Monetization::AdType::AD_TYPE;

constexpr const char* kCacheKey = "ADS_EVENTS_DATA";

std::string CountName(AD_TYPE type) { return NameOf(type) + " count"; }

// Only the types listed in the constructor are counted; a banner has no entry.
struct Counters {
  Counters() {
    const JSONObject stored = DataCache::GetJSONObject(kCacheKey);
    for (const AD_TYPE type : {AD_TYPE::REWARDED, AD_TYPE::INTERSTITIAL}) {
      shown[type] = foundation::SavedCount(stored[CountName(type)]);
    }
  }

  void Save() const {
    const JSONObject json;
    for (const auto& [type, count] : shown) json.Add(CountName(type), count);
    DataCache::Keep(kCacheKey, json);
  }

  std::map<AD_TYPE, int> shown;
};

// Gives the count including this ad. From 4, a success sends the user property 5 and returns 5,
// while a failure sends nothing and returns 4. A type without a counter gives 0.
int CountShown(AD_TYPE type, bool success) {
  auto& shown = engine::PerEngine<Counters>().shown;
  const auto counter = shown.find(type);
  if (counter == shown.end()) return 0;
  if (success) AnalyticsCenter::SetUserProperty(engine::ToLower(CountName(type)), ++counter->second);
  return counter->second;
}

}  // namespace

void AdsEvents::InitializeAdProvider(INIT_STATE state, const std::string& providerName,
                                     Parameters parameters) {
  // The state's number is the index, so the names must keep the order of `INIT_STATE`. A state
  // added there without a name here makes `at` throw.
  constexpr std::array kStateNames = {"START", "FAILED", "DONE", "RETRY"};
  parameters.Set("state", kStateNames.at(static_cast<std::size_t>(state)));
  parameters.Set("provider name", providerName);
  AnalyticsCenter::SendGamePlayEvent("initialize ad provider", 1, parameters);
}

void AdsEvents::Request(AD_TYPE type, const Parameters& parameters) {
  AdsEvent("request loading", type, 1, {}, parameters);
}

void AdsEvents::Retry(AD_TYPE type, int index, const Parameters& parameters) {
  AdsEvent("retry loading", type, 1, {}, WithCustom({{"index", index}}, parameters));
}

void AdsEvents::SucceededLoading(AD_TYPE type, const Parameters& parameters) {
  AdsEvent("loaded", type, 1, {}, parameters);
}

void AdsEvents::FailedLoading(AD_TYPE type, const std::string& error, const Parameters& parameters) {
  AdsEvent("failed loading", type, 1, {}, WithCustom({{"error", error}}, parameters));
}

void AdsEvents::PrintAds(AD_TYPE type, const std::string& location, const Parameters& parameters) {
  AdsEvent("print", type, 1, location, parameters);
}

void AdsEvents::MissedAd(AD_TYPE type, const std::string& location) {
  AdsEvent("missed", type, 1, location, {});
}

void AdsEvents::FailedDisplaying(AD_TYPE type, const std::string& error, const Parameters& parameters) {
  AdsEvent("failed displaying", type, 1, {}, WithCustom({{"error", error}}, parameters));
}

void AdsEvents::AdsShown(AD_TYPE type, bool success, const std::string& location,
                         const Parameters& parameters) {
  // Counted before the event is sent, so that its value includes this ad and the save at the end
  // of `AdsEvent` stores the new count.
  const auto count = static_cast<float>(CountShown(type, success));
  AdsEvent("shown", type, count, location, WithCustom({{"success", success}}, parameters));
}

void AdsEvents::PrintCrossPromotion(const std::string& applicationName, CROSSPROMOTION_FORMAT format,
                                    const std::string& location) {
  AdsCrossPromoEvent("print CP", format, location, {{"name", applicationName}});
}

void AdsEvents::AdsEvent(const std::string& baseKey, const std::string& adType, float value,
                         const std::string& location, const Parameters& parameters) {
  Parameters own;
  // Left out when empty, so events that have no place, such as a load, carry no blank location.
  if (!location.empty()) own.Set("location", location);
  // The type becomes part of the key in lower case: "failed loading" with a type named "ABC" is
  // sent as "failed loading abc".
  Analytics::Catalogue::SendDerived(baseKey + ' ' + engine::ToLower(adType), value,
                                    WithCustom(own, parameters));
  // Runs after each event sent through here, not just after a count has changed.
  engine::PerEngine<Counters>().Save();
}

void AdsEvents::AdsEvent(const std::string& baseKey, AD_TYPE type, float value, const std::string& location,
                         const Parameters& parameters) {
  AdsEvent(baseKey, NameOf(type), value, location, parameters);
}

void AdsEvents::AdsCrossPromoEvent(const std::string& baseKey, CROSSPROMOTION_FORMAT format,
                                   const std::string& location, const Parameters& parameters) {
  // Cross promotions have no `AD_TYPE`, so they pass their format's own type name straight to the
  // overload that takes text, and leave the counts unchanged.
  AdsEvent(baseKey, std::string(FormatOf(format).adsType), 1, location, parameters);
}

}  // namespace Velkor::Services::ExternalServices::Ads
