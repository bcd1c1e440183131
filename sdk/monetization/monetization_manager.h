#pragma once

#include <set>
#include <string>
#include <vector>

#include "sdk/monetization/ads/ads_manager.h"
#include "sdk/monetization/gdpr/gdpr_manager.h"
#include "sdk/monetization/iap/iap_manager.h"
#include "sdk/monetization/service_container.h"

namespace Velkor::Services::Monetization {

/// The one door to consent, the SDK's ad stack and purchases. While a service has not started, its operations
/// reject, or log an error and answer false. In this edition only consent starts: the game's ads go through
/// `Varnex::ADManager`. Main thread only.
class MonetizationManager final : public Tools::Class::Singleton<MonetizationManager>,
                                  public Ads::Event::AdLifeEvents {
 public:
  MonetizationManager() { RefuseSecondInstance(); }

  Ads::Event::AdsDelegate::RewardedRewarded RewardedRewarded;

  /// Starts consent, then analytics, then ads, and resolves with `IsCorrectlyInit`. A failure is logged, and
  /// does not hold up the next service.
  engine::Promise<bool> Init();
  bool IsCorrectlyInit() const { return _adsContainer.IsCorrectlyInit() && _gdprContainer.IsCorrectlyInit(); }

  // Fixed answers: a rewarded ad is always worth asking for, and an interstitial is never announced.
  static bool IsRewardedReady() { return true; }
  static bool IsInterstitialReady() { return false; }

  engine::Promise<bool> DisplayInterstitial(const std::string& location, bool conditionalDisplay = true,
                                            bool loadingScreen = true);
  engine::Promise<bool> DisplayRewarded(const std::string& location, engine::Action rewardCallback,
                                        bool loadingScreen = true);
  bool IsConditionalDisplay() const;

  engine::Promise<bool> DisplayBanner();
  void HideBanner();
  engine::Promise<bool> ReDisplayBanner();
  bool IsDisplayingBanner() const;

  engine::Promise<bool> BuyInApp(const std::string& name);
  engine::Promise<bool> BuyNoAds() { return BuyInApp(IAP::IAPManager::NOADS_NAME); }
  engine::Promise<bool> ConsumeInApp(const std::string& name);
  engine::Promise<bool> ConsumeNoAds() { return ConsumeInApp(IAP::IAPManager::NOADS_NAME); }
  bool HasBought(const std::string& name) const;
  bool HasNoAds() const { return HasBought(IAP::IAPManager::NOADS_NAME); }
  engine::Promise<std::vector<IAP::IAPProduct>> RestorePurchase();

  void DisplayGDPR(const std::string& location);

 private:
  engine::Promise<> StartAnalyticsAndAds();
  void RepublishAdEvents();

  ServiceContainer<IAP::IAPManager> _iapContainer;
  ServiceContainer<Ads::AdsManager> _adsContainer;
  ServiceContainer<GDPRManager> _gdprContainer{GDPRManager::Instance()};
  /// Why a query was refused, as far as the log has been told.
  mutable std::set<std::string> _reported;
};

}  // namespace Velkor::Services::Monetization

namespace Velkor {
using Services::Monetization::MonetizationManager;
}
