#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/monetization/analytics/analytics_provider.h"

namespace Velkor::Services::ExternalServices::Analytics {

/// The one door for analytics. A call returns at once; the report goes to the registered ones among the
/// providers named, in a later frame, once the centre has started and the provider is ready. It is dropped
/// unless the consent query says yes at that moment. Main thread only.
class AnalyticsCenter {
 public:
  enum class PROVIDERS {
    ALL,
    FACEBOOK,
    TENJIN,
    WEB_GL,
    GAME_ANALYTICS,
    FIREBASE,
    AMPLITUDE,
    COUNTLY,
    FLURRY,
    ADJUST
  };
  /// An empty list stands for no provider, never for all.
  using ProviderList = std::vector<PROVIDERS>;
  using Registry = std::map<PROVIDERS, std::shared_ptr<IAnalyticsProvider>>;

  /// Only the first call counts.
  static void Init(Registry providers = DefineProviders());
  /// The providers of this edition.
  static Registry DefineProviders();

  /// Whether the player agrees to analytics. Until there is a query to ask, the answer is no.
  static void SetConsentQuery(std::function<bool()> hasConsent);
  /// Passes the query's new answer on to the providers.
  static void OnConsentChanged();

  static void SendEvent(const std::string& key, float value, const EventParameters& parameters,
                        const ProviderList& providers);
  static void SendGamePlayEvent(const std::string& key, float value = 1,
                                const EventParameters& parameters = {});
  static void SendUAEvent(const std::string& key, float value = 1, const EventParameters& parameters = {});
  /// To every provider.
  static void SendTransaction(const Transaction& transaction);
  static void SetUserProperty(const std::string& key, const UserPropertyValue& value,
                              const ProviderList& providers = {});
  static void SaveUserProperties(const ProviderList& providers = {});

  static ProviderList& GetGamePlayProviders();
  static ProviderList GetGamePlayProviders(PROVIDERS exclude);
  static ProviderList& GetUAProviders();
  /// Without `ALL`.
  static ProviderList GetAllProviders();
};

/// The settings asset that says which providers get which events.
struct AnalyticsProviderConfig {
  using PROVIDERS = AnalyticsCenter::PROVIDERS;

  static constexpr const char* kResourcePath = "Analytics/AnalyticsConfig";

  AnalyticsCenter::ProviderList gamePlayProvidersConfig = {PROVIDERS::FACEBOOK, PROVIDERS::GAME_ANALYTICS,
                                                           PROVIDERS::COUNTLY, PROVIDERS::FLURRY};
  AnalyticsCenter::ProviderList uaProvidersConfig;
};

}  // namespace Velkor::Services::ExternalServices::Analytics

namespace Velkor {
using Services::ExternalServices::Analytics::AnalyticsCenter;
}
