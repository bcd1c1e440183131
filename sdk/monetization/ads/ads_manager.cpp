/*
 * Runs the ad service on one chosen network bridge. `Init` builds the provider, gives each ad type
 * a mechanism, binds the events and only then starts the network. Displays are chained on the
 * shared start promise, so early requests wait for it. The provider's events come back to the
 * handlers at the end, which note when an ad was last seen, for pacing, and pay the reward
 * callback stored by location. A close and a reward can come in either order, so two flags carry
 * the first over to the second.
 */
#include "sdk/monetization/ads/ads_manager.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "foundation/core/hullan_log.h"
#include "foundation/tasks/game_timer.h"
#include "sdk/monetization/ads/banner_background_behaviour.h"
#include "sdk/monetization/analytics/ads_events.h"
#include "sdk/monetization/gdpr/gdpr_manager.h"
#include "sdk/monetization/monetization_config.h"

namespace Velkor::Services::Monetization::Ads {
namespace {

using AdType::AD_TYPE;
using engine::Promise;
using ExternalServices::Ads::AdsEvents;
using ExternalServices::Ads::INIT_STATE;
using Provider::IAdsProvider;
using Tools::Scenix::GameTimer;

constexpr const char* kNoProvider = "BE CAREFUL : YOU HAVE NO PROVIDER BRIDGE IMPORTED";

struct Bridge {
  std::string typeName;
  std::function<std::unique_ptr<IAdsProvider>()> make;
};

std::vector<Bridge>& bridges() { return engine::PerEngine<std::vector<Bridge>>(); }

// The first registered wins, so with several bridges the order of registration decides, and the
// others are not built.
std::unique_ptr<IAdsProvider> MakeFirstProvider() {
  if (bridges().empty()) return nullptr;
  if (bridges().size() > 1) {
    engine::Log::Warning(
        "YOU HAVE MORE THAN ONE PROVIDER BRIDGE. Please be sure to clean you project. On device, the "
        "provider that will be used is : {}",
        bridges().front().typeName);
  }
  return bridges().front().make();
}

}  // namespace

// Has to run before `Init`, which picks its bridge once.
void AdsManager::RegisterProvider(const std::type_info& type,
                                  std::function<std::unique_ptr<IAdsProvider>()> make) {
  bridges().push_back({engine::FullTypeName(type), std::move(make)});
}

Promise<> AdsManager::Init() {
  if (std::exchange(_initCalled, true)) return _adsInitPromise;
  _adsProvider = MakeFirstProvider();
  if (!_adsProvider) {
    engine::Log::Warning(kNoProvider);
    // Rejected rather than left pending, so that displays already chained on it do not wait for
    // ever.
    _adsInitPromise.Reject(engine::Error(kNoProvider));
    return _adsInitPromise;
  }
  try {
    StartProvider();
  } catch (...) {
    // Settled here, or every later start would wait for a provider that is gone.
    _adsInitPromise.Reject(engine::Error::Current());
    return _adsInitPromise;
  }
  return _adsInitPromise.Then([this] { return Preload(); }).Catch([](const engine::Error& error) {
    engine::Log::Error("{}", error.message());
  });
}

void AdsManager::StartProvider() {
  // The mechanisms listen first, so that they have reacted by the time anybody else hears of an event.
  for (const AD_TYPE type : {AD_TYPE::REWARDED, AD_TYPE::INTERSTITIAL, AD_TYPE::BANNER}) {
    _providerMechanisms.try_emplace(type, type, *_adsProvider);
  }
  // Bound before `Init`, since a provider may answer within that call, and an answer nobody heard
  // would leave `_adsInitPromise` pending.
  BindProviderEvents();
  _adsProvider->SetUserConsent(GDPRManager::Instance().IsAccepted(GDPRManager::CONSENT_TARGET::ADS));
  AdsEvents::InitializeAdProvider(INIT_STATE::START, _adsProvider->Name());
  _adsProvider->Init(*this);
}

void AdsManager::BindProviderEvents() {
  IAdsProvider& provider = *_adsProvider;
  provider.ProviderInitialized.Add(this, &AdsManager::OnProviderInitialized);
  // The pack is empty for events without an error text, which log an empty message. A close with
  // "ISSUE" from "EDITOR ADS" logs "[EDITOR ADS]: InterstitialClosed => error: ISSUE".
  ForEach([&](const char* name, auto event) {
    (provider.*event).Add([this, name](const auto&... error) { LogMessage(name, ("error: " + error)...); });
  });
  Republish(provider);
  provider.RewardedRewarded.Add(this, &AdsManager::OnRewarded);
  provider.RewardedClosed.Add(this, &AdsManager::OnRewardedClosed);
  provider.InterstitialClosed.Add(this, &AdsManager::OnInterstitialClosed);
}

Promise<> AdsManager::Preload() {
  const AdsConfig& config = MonetizationConfig::Instance().ads;
  std::vector<Promise<bool>> awaited;
  for (const auto& [type, preloading] : {std::pair(AD_TYPE::INTERSTITIAL, config.interstitialPreloadingType),
                                         std::pair(AD_TYPE::REWARDED, config.rewardedPreloadingType)}) {
    if (preloading == PreloadingType::NO_PRELOADING) continue;
    const Promise<bool> load = _providerMechanisms.at(type).LoadAd();
    // A load that is not waited for goes on in the background. The result is not looked at, so a
    // failed load does not fail the start.
    if (preloading == PreloadingType::PRELOADING_AND_WAITING) awaited.push_back(load);
  }
  return engine::All(awaited).Then([] {});
}

Promise<bool> AdsManager::DisplayInterstitial(const std::string& location, bool conditionalDisplay,
                                              bool loadingScreen) {
  return _adsInitPromise.Then([=, this] {
    // Judged once the provider has started, not at the call, so time spent waiting for it counts.
    if (conditionalDisplay && !IsConditionalDisplay()) return Promise<bool>::Resolved(false);
    return _providerMechanisms.at(AD_TYPE::INTERSTITIAL).DisplayAd(location, loadingScreen);
  });
}

Promise<bool> AdsManager::DisplayRewarded(const std::string& location, engine::Action rewardedCallback,
                                          bool loadingScreen) {
  // A request made while an ad is shown joins that ad, whose reward still belongs to the place that showed
  // it.
  const auto joinsAnAd = [this] {
    // Looked up with `find`, because the map is still empty when a request comes before the
    // provider is set up.
    const auto rewarded = _providerMechanisms.find(AD_TYPE::REWARDED);
    return rewarded != _providerMechanisms.end() && rewarded->second.IsDisplaying();
  };
  if (!joinsAnAd()) _wasClosed = _wasRewarded = false;
  _rewardedCallback[location] = std::move(rewardedCallback);
  return _adsInitPromise.Then([=, this] {
    // Asked again, as another request may have begun an ad while this one waited. If "shop" joins
    // the ad of "menu", the reward goes to "menu" and the callback of "shop" stays stored.
    if (!joinsAnAd()) _lastLocationRewarded = location;
    return _providerMechanisms.at(AD_TYPE::REWARDED).DisplayAd(location, loadingScreen);
  });
}

Promise<bool> AdsManager::DisplayBanner() {
  return _adsInitPromise.Then([this] {
    SetDisplayingBanner(true);
    return _providerMechanisms.at(AD_TYPE::BANNER).DisplayAd("", false);
  });
}

Promise<bool> AdsManager::ReDisplayBanner() {
  return _wasDisplayingBanner ? DisplayBanner() : Promise<bool>::Resolved(false);
}

void AdsManager::HideBanner(bool saveIfWasDisplaying) {
  _adsInitPromise.Then([=, this] {
    // Must come before the flag is cleared below. The old value is kept so that hiding twice does
    // not forget the banner: the second call sees false || true. Passing false forgets it.
    _wasDisplayingBanner = saveIfWasDisplaying && (_displayingBanner || _wasDisplayingBanner);
    SetDisplayingBanner(false);
    _providerMechanisms.at(AD_TYPE::BANNER).CloseAd();
  });
}

void AdsManager::SetDisplayingBanner(bool displaying) {
  _displayingBanner = displaying;
  if (auto* background = BannerBackgroundBehaviour::Instance()) background->SetActive(displaying);
}

bool AdsManager::IsConditionalDisplay() const {
  // With a minimum of 30 and an ad seen at 100, 129 is too early and 130 is enough. The last time
  // starts at 0, so the first interstitial is paced too.
  return GameTimer::GetTime() - _lastTimeAdsSeen >=
         static_cast<float>(MonetizationConfig::Instance().ads.minimumTime);
}

void AdsManager::ResetCounter() { _lastTimeAdsSeen = GameTimer::GetTime(); }

bool AdsManager::IsReady(AD_TYPE type) const {
  return _adsProvider && _providerMechanisms.at(type).IsAdReady();
}

void AdsManager::LogMessage(std::string_view method, std::string_view message) const {
  const std::string name = _adsProvider ? _adsProvider->Name() : "";
  foundation::HullanLog::Log(foundation::LogSource::Ads,
                             fmt::format("[{}]: {} => {}", name, method, message));
}

void AdsManager::OnProviderInitialized(bool success) {
  LogMessage("ProviderInitialized", success ? "success : True" : "success : False");
  AdsEvents::InitializeAdProvider(success ? INIT_STATE::DONE : INIT_STATE::FAILED, _adsProvider->Name());
  // Resolved after a failed start too, so waiting displays go on to their mechanism and get their
  // answer there.
  _adsInitPromise.Resolve();
}

void AdsManager::OnInterstitialClosed(const std::string& error) {
  if (error.empty()) ResetCounter();
}

void AdsManager::OnRewardedClosed(const std::string& error) {
  _wasClosed = true;
  // An ad that paid its reward counts as seen even when it closes with an error.
  if (_wasRewarded || error.empty()) ResetCounter();
}

void AdsManager::OnRewarded() {
  LogMessage("RewardedRewarded");
  _wasRewarded = true;
  // The reward came after the close, which may have ended in an error and left the counter alone.
  if (_wasClosed) ResetCounter();
  // Copied, because the callback may ask for another rewarded ad and so change the member before
  // the event below is raised.
  const std::string location = _lastLocationRewarded;
  // Taken out of the map before it runs, so it runs once and may itself store a new callback for
  // the same location.
  if (const auto stored = _rewardedCallback.extract(location); stored && stored.mapped()) stored.mapped()();
  RewardedRewarded.Invoke(location);
}

}  // namespace Velkor::Services::Monetization::Ads
