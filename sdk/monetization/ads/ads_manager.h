#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "sdk/monetization/ads/ad_type_mechanism.h"

namespace Velkor::Services::Monetization::Ads {

/// The SDK's own ad service, behind the `MonetizationManager`: it preloads, paces interstitials and pays
/// rewards. What is asked of it before its provider has started waits for that. Main thread only.
class AdsManager final : public Event::AdLifeEvents, public engine::Tracked {
 public:
  Event::AdsDelegate::RewardedRewarded RewardedRewarded;

  /// Offers a bridge to an ad network. `Init` takes the first; this edition has none.
  template <std::derived_from<Provider::IAdsProvider> Bridge>
  static void RegisterProvider() {
    RegisterProvider(typeid(Bridge), [] { return std::make_unique<Bridge>(); });
  }

  /// Resolves once the provider has started, well or not, and the preloads that are waited for have answered.
  /// Rejects when there is no provider.
  engine::Promise<> Init();

  /// A conditional one gives false while the last ad is too recent.
  engine::Promise<bool> DisplayInterstitial(const std::string& location, bool conditionalDisplay = true,
                                            bool loadingScreen = true);
  /// The callback replaces any that still waits for this location, and runs when the reward is granted.
  engine::Promise<bool> DisplayRewarded(const std::string& location, engine::Action rewardedCallback,
                                        bool loadingScreen = true);
  engine::Promise<bool> DisplayBanner();
  /// Only if the banner was showing when it was hidden.
  engine::Promise<bool> ReDisplayBanner();
  void HideBanner(bool saveIfWasDisplaying = true);

  /// Whether the minimum time has passed since the last ad.
  bool IsConditionalDisplay() const;
  void ResetCounter();

  bool IsDisplayingBanner() const { return _displayingBanner; }
  bool IsInterstitialReady() const { return IsReady(AdType::AD_TYPE::INTERSTITIAL); }
  bool IsRewardedReady() const { return IsReady(AdType::AD_TYPE::REWARDED); }

  void LogMessage(std::string_view method, std::string_view message = {}) const;

 private:
  static void RegisterProvider(const std::type_info& type,
                               std::function<std::unique_ptr<Provider::IAdsProvider>()> make);

  void StartProvider();
  void BindProviderEvents();
  engine::Promise<> Preload();
  bool IsReady(AdType::AD_TYPE type) const;
  void SetDisplayingBanner(bool displaying);

  void OnProviderInitialized(bool success);
  void OnInterstitialClosed(const std::string& error);
  void OnRewardedClosed(const std::string& error);
  void OnRewarded();

  std::unique_ptr<Provider::IAdsProvider> _adsProvider;
  std::map<AdType::AD_TYPE, AdType::AdTypeMechanism> _providerMechanisms;
  engine::Promise<> _adsInitPromise;
  bool _initCalled = false;

  bool _displayingBanner = false;
  bool _wasDisplayingBanner = false;

  std::map<std::string, engine::Action> _rewardedCallback;
  std::string _lastLocationRewarded;
  bool _wasClosed = false;
  bool _wasRewarded = false;
  /// In seconds of focused play.
  float _lastTimeAdsSeen = 0;
};

}  // namespace Velkor::Services::Monetization::Ads
