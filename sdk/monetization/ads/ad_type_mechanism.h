#pragma once

#include <string>

#include "engine/tasks/promise.h"
#include "foundation/tasks/exponential_back_off.h"
#include "sdk/monetization/ads/ads_provider.h"

namespace engine {
class SceneObject;
}

namespace Velkor::Services::Monetization::AdType {

/// The life of one type of ad: it loads with retries, displays one at a time, and loads again after each
/// display. The provider must outlive it.
class AdTypeMechanism final : public engine::Tracked {
 public:
  AdTypeMechanism(AD_TYPE type, Ads::Provider::IAdsProvider& provider);

  Ads::Event::AdsDelegate::AdLoaded Loaded;
  Ads::Event::AdsDelegate::AdShown Shown;
  Ads::Event::AdsDelegate::AdClosed Closed;

  AD_TYPE Type() const { return _selfType; }
  bool IsAdReady() const { return _isAdReady; }
  /// A display was asked for and has not ended yet.
  bool IsDisplaying() const { return _displayAd.pending(); }

  /// Whether the provider's first answer was an ad. A failure is retried in the background.
  engine::Promise<bool> LoadAd();
  /// True when the ad was shown and closed without error. With no ad ready, it waits a second for one behind
  /// the loading screen, if there is to be one. A call during a display shares that display's result.
  engine::Promise<bool> DisplayAd(const std::string& location, bool loadingScreen = true);
  /// Ends a display with false, and hides a banner.
  void CloseAd();

 private:
  using Outcome = engine::Promise<bool>;

  void Listen(Ads::Event::AdsDelegate::AdLoaded& loaded, Ads::Event::AdsDelegate::AdShown& started,
              Ads::Event::AdsDelegate::AdClosed& closed);
  void AskProviderToLoad();
  void AskProviderToDisplay();
  void Retry(int repetition);

  void OnAdLoaded(const std::string& error);
  void OnAdShown() { Shown.Invoke(); }
  void OnAdClosed(const std::string& error);

  void WaitForAd(const Outcome& load);
  void OnAwaitedLoad(const Outcome& display, bool ready);
  void OnWaitOver(const Outcome& display);
  bool IsWaiting(const Outcome& display) const { return _waiting && display.pending(); }
  void StartDisplayAd();
  void AfterDisplayAd(bool result);
  void DestroyLoadingScreen();

  AD_TYPE _selfType;
  Ads::Provider::IAdsProvider& _providerInstance;
  Tools::Class::ExponentialBackOff _loadingBackOff;
  bool _isInBackoff = false;
  bool _isAdReady = false;
  Outcome _loadingAd = Outcome::Resolved(false);

  Outcome _displayAd = Outcome::Resolved(false);
  /// The pending display has no ad yet.
  bool _waiting = false;
  std::string _oldLocation;
  /// This type's ad holds the game paused. The time scale to put back is shared with the other types.
  bool _pausing = false;
  engine::Ref<engine::SceneObject> _loadingScreenInstance;
};

}  // namespace Velkor::Services::Monetization::AdType
