#pragma once

#include <map>
#include <string>

#include "sdk/monetization/ads/ad_type.h"
#include "sdk/monetization/ads/ads_delegate.h"

namespace Velkor::Services::Monetization::AdType {
class AdTypeMechanism;
}
namespace Velkor::Services::Monetization::Ads {
class AdsManager;
}

namespace Velkor::Services::Monetization::Ads::Provider {

/// The bridge to an ad network, owned by the `AdsManager`. It answers each load with one "Loaded" event, and
/// each display with a "Started" and a "Closed", within the call or later, on the main thread.
class IAdsProvider : public Event::AdLifeEvents, public engine::Tracked {
 public:
  Event::AdsDelegate::ProviderInitialized ProviderInitialized;
  /// Before or after the ad's close.
  engine::Event<> RewardedRewarded;

  /// Short, for logs and analytics.
  virtual std::string Name() const = 0;
  virtual bool IsReady() const = 0;
  /// Must end in exactly one `ProviderInitialized`.
  virtual void Init(AdsManager& managerInstance) = 0;
  /// Once, before `Init`.
  virtual void SetUserConsent(bool consent) = 0;

  virtual void LoadInterstitial() = 0;
  virtual void LoadRewarded() = 0;
  virtual void LoadBanner() = 0;
  virtual void DisplayInterstitial() = 0;
  virtual void DisplayRewarded() = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;

  /// The first of each type stays.
  void RegisterMechanism(AdType::AdTypeMechanism& mechanism);
  /// Null when there is none.
  AdType::AdTypeMechanism* MechanismOf(AdType::AD_TYPE type) const;

 private:
  std::map<AdType::AD_TYPE, engine::Ref<AdType::AdTypeMechanism>> _mechanisms;
};

}  // namespace Velkor::Services::Monetization::Ads::Provider
