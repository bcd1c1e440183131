/*
 * Runs the loading and showing of one type of ad through a provider. `LoadAd` and `DisplayAd` each
 * hand out a promise, which the provider's loaded and closed events settle. A display that finds
 * no ad ready may wait briefly behind a loading screen, while failed loads are retried through a
 * back-off. However a display ends, `AfterDisplayAd` lifts the pause and asks for the next ad.
 * Mechanisms share the pause, but each has its own promises and flags.
 */
#include "sdk/monetization/ads/ad_type_mechanism.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/tasks/sequence.h"
#include "sdk/monetization/analytics/ads_events.h"
#include "sdk/monetization/monetization_config.h"

namespace Velkor::Services::Monetization::AdType {
namespace {

using Ads::Event::AdsDelegate;
using Ads::Provider::IAdsProvider;
using engine::Callback;
using ExternalServices::Ads::AdsEvents;

constexpr float kFirstRetrySeconds = 0.5f;
constexpr float kRetryGrowth = 2;
constexpr int kMostFailures = 5;
// How long a display waits behind the loading screen before it is given up as missed.
constexpr float kLongestWaitSeconds = 1;

const AdsConfig& config() { return MonetizationConfig::Instance().ads; }

/// The pause that the ads on screen share: the first to start saves the time scale, the last to end puts it
/// back.
struct Pause {
  // The number of mechanisms whose `_pausing` is set.
  int ads = 0;
  float savedScale = 1;
};
Pause& pause() { return engine::PerEngine<Pause>(); }

/// Logs the exception that a provider threw, and gives the error that it stands for; never empty, which would
/// mean success.
std::string FailureText() {
  // Reads the exception being handled, so call this from a `catch` block.
  std::string message = engine::Error::Current().message();
  if (message.empty()) message = "Unknown error";
  engine::Log::Error("The ad provider failed: {}", message);
  return message;
}

}  // namespace

AdTypeMechanism::AdTypeMechanism(AD_TYPE type, IAdsProvider& provider)
    : _selfType(type),
      _providerInstance(provider),
      _loadingBackOff(Callback(this, &AdTypeMechanism::Retry), kFirstRetrySeconds, kRetryGrowth,
                      kMostFailures) {
  // The provider's events carry no ad type here, so each mechanism subscribes to those of its own
  // type alone.
  provider.RegisterMechanism(*this);
  if (type == AD_TYPE::REWARDED) {
    Listen(provider.RewardedLoaded, provider.RewardedStarted, provider.RewardedClosed);
  } else if (type == AD_TYPE::INTERSTITIAL) {
    Listen(provider.InterstitialLoaded, provider.InterstitialStarted, provider.InterstitialClosed);
  } else if (type == AD_TYPE::BANNER) {
    Listen(provider.BannerLoaded, provider.BannerShown, provider.BannerHidden);
  }
}

void AdTypeMechanism::Listen(AdsDelegate::AdLoaded& loaded, AdsDelegate::AdShown& started,
                             AdsDelegate::AdClosed& closed) {
  loaded.Add(this, &AdTypeMechanism::OnAdLoaded);
  started.Add(this, &AdTypeMechanism::OnAdShown);
  closed.Add(this, &AdTypeMechanism::OnAdClosed);
}

void AdTypeMechanism::AskProviderToLoad() {
  try {
    if (_selfType == AD_TYPE::REWARDED) _providerInstance.LoadRewarded();
    if (_selfType == AD_TYPE::INTERSTITIAL) _providerInstance.LoadInterstitial();
    if (_selfType == AD_TYPE::BANNER) _providerInstance.LoadBanner();
  } catch (...) {
    // Its only answer: without one the load would wait for ever, and no other load would be asked for.
    OnAdLoaded(FailureText());
  }
}

void AdTypeMechanism::AskProviderToDisplay() {
  try {
    if (_selfType == AD_TYPE::REWARDED) _providerInstance.DisplayRewarded();
    if (_selfType == AD_TYPE::INTERSTITIAL) _providerInstance.DisplayInterstitial();
    if (_selfType == AD_TYPE::BANNER) {
      _providerInstance.DisplayBanner();
      // Showing a banner does not use it up.
      _isAdReady = true;
    }
  } catch (...) {
    // Its only answer: without one the display would never end, nor the pause that it started.
    OnAdClosed(FailureText());
  }
}

engine::Promise<bool> AdTypeMechanism::LoadAd() {
  if (_isAdReady) return Outcome::Resolved(true);
  if (_loadingAd.pending()) return _loadingAd;
  AdsEvents::Request(_selfType);
  // A fresh load starts the retries over, and its first answer is reported to analytics again.
  _loadingBackOff.Reset();
  _isInBackoff = false;
  // Stored before the provider is asked, as a provider that throws is answered within the call.
  // The local copy stays this load's promise even if a listener starts another one meanwhile.
  const Outcome load = _loadingAd = Outcome();
  AskProviderToLoad();
  return load;
}

void AdTypeMechanism::Retry(int repetition) {
  AdsEvents::Retry(_selfType, repetition);
  // From here on, answers belong to retries, so `OnAdLoaded` leaves out the loading events.
  _isInBackoff = true;
  AskProviderToLoad();
}

void AdTypeMechanism::OnAdLoaded(const std::string& error) {
  Loaded.Invoke(error);
  _isAdReady = error.empty();
  if (_isAdReady) {
    if (!_isInBackoff) AdsEvents::SucceededLoading(_selfType);
    _loadingBackOff.Succeded();
  } else {
    if (!_isInBackoff) AdsEvents::FailedLoading(_selfType, error);
    // The failure settles the waiting promise below, yet a later retry can still make an ad ready.
    _loadingBackOff.Failed();
  }
  // Last: whoever waits for the load may use the ad up at once.
  _loadingAd.Resolve(_isAdReady);
}

void AdTypeMechanism::OnAdClosed(const std::string& error) {
  Closed.Invoke(error);
  if (!error.empty()) AdsEvents::FailedDisplaying(_selfType, error);
  // Settling the promise is what brings `AfterDisplayAd` to run.
  _displayAd.Resolve(error.empty());
}

engine::Promise<bool> AdTypeMechanism::DisplayAd(const std::string& location, bool loadingScreen) {
  // One display at a time: a second call joins the first, and its location is not used.
  if (_displayAd.pending()) return _displayAd;
  _oldLocation = location;
  // Asked for even when the display is then given up, so that a later call may find an ad. The
  // answer can come at once, hence the check of `_isAdReady` only afterwards.
  const Outcome load = LoadAd();
  if (!_isAdReady && !(loadingScreen && config().loadingScreenPrefab)) {
    AdsEvents::MissedAd(_selfType, location);
    return Outcome::Resolved(false);
  }

  const Outcome display = _displayAd = Outcome();
  // Attached before the promise is returned, so the clean-up is registered ahead of what the
  // caller adds.
  display.Then(Callback(this, &AdTypeMechanism::AfterDisplayAd)).Done();
  if (_isAdReady) {
    StartDisplayAd();
  } else {
    WaitForAd(load);
  }
  return display;
}

void AdTypeMechanism::WaitForAd(const Outcome& load) {
  _waiting = true;
  _loadingScreenInstance = engine::Scenes::ActiveRoot().Instantiate(config().loadingScreenPrefab);
  // In real time, because another ad's pause may have set the time scale to 0. Both callbacks
  // carry the display they were made for, which lets a late one be told from a newer display.
  Sequence::Create()
      .AddRealTimeDelay(kLongestWaitSeconds)
      .AddAction(Callback(this, &AdTypeMechanism::OnWaitOver, _displayAd))
      .Run();
  load.Then(Callback(this, &AdTypeMechanism::OnAwaitedLoad, _displayAd)).Done();
}

void AdTypeMechanism::OnAwaitedLoad(const Outcome& display, bool ready) {
  if (!IsWaiting(display)) return;
  DestroyLoadingScreen();
  // A failed load does not end the wait. If it fails after 0.1 s and a retry brings an ad at 0.7
  // s, `OnWaitOver` finds it ready at 1 s and shows it.
  if (ready) StartDisplayAd();
}

void AdTypeMechanism::OnWaitOver(const Outcome& display) {
  if (!IsWaiting(display)) return;
  if (_isAdReady) return StartDisplayAd();
  AdsEvents::MissedAd(_selfType, _oldLocation);
  // `AfterDisplayAd` follows from this and removes the loading screen if it is still there.
  display.Resolve(false);
}

void AdTypeMechanism::StartDisplayAd() {
  // A banner stays up during play, so it does not pause. `_pausing` keeps this mechanism from
  // being counted twice.
  if (config().pauseGameDuringAd && _selfType != AD_TYPE::BANNER && !_pausing) {
    _pausing = true;
    // Saved before the scale is set to 0, and by the first ad alone. With a scale of 1.5 and two
    // ads, the second would save 0; instead 1.5 returns when the count falls from 2 through 1 to
    // 0.
    if (pause().ads++ == 0) pause().savedScale = engine::Time::scale();
    engine::Time::SetScale(0);
  }
  DestroyLoadingScreen();
  _waiting = false;
  // Before the provider is called: a display that fails at once leads to `LoadAd`, which would
  // take the used ad for a ready one and load nothing.
  _isAdReady = false;
  AdsEvents::PrintAds(_selfType, _oldLocation);
  AskProviderToDisplay();
}

void AdTypeMechanism::AfterDisplayAd(bool result) {
  // A display that never paused, such as a banner or a missed ad, leaves the count alone.
  if (std::exchange(_pausing, false) && --pause().ads == 0) engine::Time::SetScale(pause().savedScale);
  DestroyLoadingScreen();
  // Prepares the next ad. A banner that was shown still counts as ready, so nothing is loaded for
  // it.
  LoadAd();
  AdsEvents::AdsShown(_selfType, result, _oldLocation);
}

void AdTypeMechanism::CloseAd() {
  // Whoever waits for the display gets false, and the pause ends through `AfterDisplayAd`.
  _displayAd.Resolve(false);
  // A banner that is still loading would show up after it was hidden.
  if (_selfType == AD_TYPE::BANNER)
    _loadingAd.Then(Callback(_providerInstance, &IAdsProvider::HideBanner)).Done();
}

void AdTypeMechanism::DestroyLoadingScreen() {
  // The field is emptied first, so a repeated call finds nothing to destroy; several paths call
  // this for the same display.
  if (const auto screen = std::exchange(_loadingScreenInstance, nullptr)) screen->Destroy();
}

}  // namespace Velkor::Services::Monetization::AdType
