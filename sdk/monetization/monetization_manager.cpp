/*
 * Gates ads, purchases and consent behind the start-up state held in each service's container.
 * Init runs consent, analytics and ads in turn and marks consent and ads Ready or Failed;
 * operations read that mark before they touch a service. Those that return a promise go through
 * IfUsable and reject with the reason, while IsUsable serves the plain calls and logs each reason
 * once.
 */
#include "sdk/monetization/monetization_manager.h"

#include <set>

#include "engine/core/log.h"
#include "foundation/core/hullan_log.h"
#include "sdk/monetization/analytics/analytics_center.h"

namespace Velkor::Services::Monetization {
namespace {

using engine::Promise;
using foundation::HullanLog;
using foundation::LogSource;

template <class T>
auto RecordFailure(ServiceContainer<T>& container, LogSource source) {
  // The container is captured by reference, so it has to live until the promise settles.
  return [&container, source](const engine::Error& error) {
    container.CorrectlyInit = InitState::Failed;
    HullanLog::LogError(source, "Fail to Init : " + error.message());
  };
}

/// False when the service has started or failed before.
template <class T>
bool RecordSuccess(ServiceContainer<T>& container, LogSource source) {
  // A Catch lets the chain go on after a failure, so this is also reached when the service has
  // failed; the check keeps Failed from turning into Ready.
  if (container.CorrectlyInit != InitState::NotYet) return false;
  container.CorrectlyInit = InitState::Ready;
  HullanLog::Log(source, "Initialized correctly");
  return true;
}

/// What `use` promises, or the reason why the service cannot be used.
template <class T, class Use>
auto IfUsable(const ServiceContainer<T>& container, Use use) {
  using Result = std::invoke_result_t<Use, T&>;
  // std::invoke takes both a lambda and a pointer to a member function, which is why callers can
  // pass either.
  if (container.IsCorrectlyInit()) return std::invoke(use, container.Service);
  return Result::Rejected(engine::Error(container.CheckService()));
}

/// Logs the reason when it is not, once for each reason: a screen that asks every frame would drown the log.
template <class T>
bool IsUsable(const ServiceContainer<T>& container, std::set<std::string>& reported) {
  if (container.IsCorrectlyInit()) return true;
  // The reason is made of the type name and the state, so a service that is first not started and
  // then failed is logged twice, once for each state.
  if (std::string reason = container.CheckService(); !reported.contains(reason)) {
    engine::Log::Error("{}", reason);
    reported.insert(std::move(reason));
  }
  return false;
}

}  // namespace

Promise<bool> MonetizationManager::Init() {
  // The first Catch stands before StartAnalyticsAndAds so that a consent failure still lets the
  // rest start. The second one books a rejection of that step against ads. With consent Failed and
  // ads Ready, the promise resolves with false.
  return _gdprContainer.Service.Init()
      .Catch(RecordFailure(_gdprContainer, LogSource::GDPR))
      .Then([this] { return StartAnalyticsAndAds(); })
      .Catch(RecordFailure(_adsContainer, LogSource::Ads))
      .Then([this] {
        // Only the first success gets here: a second Init finds the state already set, and so does
        // not subscribe again and raise each ad event twice.
        if (RecordSuccess(_adsContainer, LogSource::Ads)) RepublishAdEvents();
        return IsCorrectlyInit();
      });
}

Promise<> MonetizationManager::StartAnalyticsAndAds() {
  // Reached after a consent failure too, where it changes nothing.
  RecordSuccess(_gdprContainer, LogSource::GDPR);
  AnalyticsCenter::Init();
  return _adsContainer.Service.Init();
}

void MonetizationManager::RepublishAdEvents() {
  Republish(_adsContainer.Service);
  // Capturing this holds because the container owns the ads service, and RewardedRewarded,
  // declared before the container, is destroyed after it.
  _adsContainer.Service.RewardedRewarded.Add(
      [this](const std::string& location) { RewardedRewarded.Invoke(location); });
}

Promise<bool> MonetizationManager::DisplayInterstitial(const std::string& location, bool conditionalDisplay,
                                                       bool loadingScreen) {
  // Capturing by reference is enough, as IfUsable runs the lambda before it returns.
  return IfUsable(_adsContainer, [&](auto& ads) {
    return ads.DisplayInterstitial(location, conditionalDisplay, loadingScreen);
  });
}

Promise<bool> MonetizationManager::DisplayRewarded(const std::string& location, engine::Action rewardCallback,
                                                   bool loadingScreen) {
  // The reward callback is moved only if ads are ready; on a rejection it is dropped without being
  // called.
  return IfUsable(_adsContainer, [&](auto& ads) {
    return ads.DisplayRewarded(location, std::move(rewardCallback), loadingScreen);
  });
}

bool MonetizationManager::IsConditionalDisplay() const {
  return IsUsable(_adsContainer, _reported) && _adsContainer.Service.IsConditionalDisplay();
}

Promise<bool> MonetizationManager::DisplayBanner() {
  return IfUsable(_adsContainer, &Ads::AdsManager::DisplayBanner);
}

void MonetizationManager::HideBanner() {
  if (IsUsable(_adsContainer, _reported)) _adsContainer.Service.HideBanner();
}

Promise<bool> MonetizationManager::ReDisplayBanner() {
  return IfUsable(_adsContainer, &Ads::AdsManager::ReDisplayBanner);
}

bool MonetizationManager::IsDisplayingBanner() const {
  // Reads the state directly instead of through IsUsable, so asking before ads have started gives
  // false and logs nothing.
  return _adsContainer.IsCorrectlyInit() && _adsContainer.Service.IsDisplayingBanner();
}

Promise<bool> MonetizationManager::BuyInApp(const std::string& name) {
  return IfUsable(_iapContainer, [&](auto& store) { return store.BuyInApp(name); });
}

Promise<bool> MonetizationManager::ConsumeInApp(const std::string& /*name*/) {
  return IfUsable(_iapContainer, [](auto& /*store*/) { return Promise<bool>::Resolved(false); });
}

bool MonetizationManager::HasBought(const std::string& name) const {
  return IsUsable(_iapContainer, _reported) && _iapContainer.Service.HasBought(name);
}

Promise<std::vector<IAP::IAPProduct>> MonetizationManager::RestorePurchase() {
  return IfUsable(_iapContainer, &IAP::IAPManager::RestorePurchases);
}

void MonetizationManager::DisplayGDPR(const std::string& location) {
  if (IsUsable(_gdprContainer, _reported)) _gdprContainer.Service.ShowPopUp(location);
}

}  // namespace Velkor::Services::Monetization
