#pragma once

#include <string>

#include "sdk/monetization/ads/ad_type.h"
#include "sdk/monetization/analytics/analytics_provider.h"
#include "sdk/monetization/cross_promotion/cross_promotion_format.h"

namespace Velkor::Services::ExternalServices::Ads {

enum class INIT_STATE { START, FAILED, DONE, RETRY };

/// The events of the ad stack, named after what happened and the ad's type: "shown rewarded". It counts the
/// rewarded ads and interstitials that were shown, from run to run.
class AdsEvents {
 public:
  using AD_TYPE = Monetization::AdType::AD_TYPE;
  using CROSSPROMOTION_FORMAT = CrossPromotion::CROSSPROMOTION_FORMAT;
  using Parameters = Analytics::EventParameters;

  static void InitializeAdProvider(INIT_STATE state, const std::string& providerName,
                                   Parameters parameters = {});

  static void Request(AD_TYPE type, const Parameters& parameters = {});
  static void Retry(AD_TYPE type, int index, const Parameters& parameters = {});
  static void SucceededLoading(AD_TYPE type, const Parameters& parameters = {});
  static void FailedLoading(AD_TYPE type, const std::string& error, const Parameters& parameters = {});

  static void PrintAds(AD_TYPE type, const std::string& location, const Parameters& parameters = {});
  static void MissedAd(AD_TYPE type, const std::string& location);
  static void FailedDisplaying(AD_TYPE type, const std::string& error, const Parameters& parameters = {});
  /// Its value is the type's count of successes, and 0 for a type that is not counted.
  static void AdsShown(AD_TYPE type, bool success, const std::string& location,
                       const Parameters& parameters = {});

  static void PrintCrossPromotion(const std::string& applicationName, CROSSPROMOTION_FORMAT format,
                                  const std::string& location);

  // What all but the first go through. An empty location is left out.
  static void AdsEvent(const std::string& baseKey, const std::string& adType, float value,
                       const std::string& location, const Parameters& parameters);
  static void AdsEvent(const std::string& baseKey, AD_TYPE type, float value, const std::string& location,
                       const Parameters& parameters);
  static void AdsCrossPromoEvent(const std::string& baseKey, CROSSPROMOTION_FORMAT format,
                                 const std::string& location, const Parameters& parameters);
};

}  // namespace Velkor::Services::ExternalServices::Ads
