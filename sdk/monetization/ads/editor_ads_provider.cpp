/*
 * Imitates an ad network with timers. A load answers after the configured loading time, and a
 * display reports its start at once and its end after the display time. The settings copied at
 * `Init` decide between success and an error text, so `Init` has to run before any load or
 * display.
 */
#include "sdk/monetization/ads/editor_ads_provider.h"

#include "foundation/core/hullan_log.h"
#include "foundation/tasks/sequence.h"

namespace Velkor::Services::Monetization::Ads::Provider {

void EditorAdsProvider::Init(AdsManager& /*managerInstance*/) {
  _config = MonetizationConfig::Instance().ads.editorConfig;
  // Raised within the call, so listeners must be added before `Init`.
  ProviderInitialized.Invoke(true);
}

void EditorAdsProvider::SetUserConsent(bool consent) {
  foundation::HullanLog::Log(foundation::LogSource::Ads, " [Editor] : Set UserConsent to",
                             consent ? "True" : "False");
}

void EditorAdsProvider::LoadInterstitial() { AfterLoadingTime(&EditorAdsProvider::AnswerInterstitialLoad); }
void EditorAdsProvider::LoadRewarded() { AfterLoadingTime(&EditorAdsProvider::AnswerRewardedLoad); }

void EditorAdsProvider::DisplayInterstitial() {
  InterstitialStarted.Invoke();
  AfterDisplayTime(&EditorAdsProvider::EndInterstitial);
}

void EditorAdsProvider::DisplayRewarded() {
  RewardedStarted.Invoke();
  AfterDisplayTime(&EditorAdsProvider::EndRewarded);
}

void EditorAdsProvider::AfterLoadingTime(void (EditorAdsProvider::*answer)()) {
  Sequence::Run(engine::Callback(this, answer), _config.loadingTime);
}

void EditorAdsProvider::AfterDisplayTime(void (EditorAdsProvider::*answer)()) {
  // Real time, because an ad can hold the game paused, and a delay in game time would then not
  // advance.
  Sequence::Create().AddRealTimeDelay(_config.displayTime).AddAction(engine::Callback(this, answer)).Run();
}

void EditorAdsProvider::AnswerInterstitialLoad() {
  InterstitialLoaded.Invoke(_config.interstitialAvailable ? "" : "NO INTER");
}

void EditorAdsProvider::AnswerRewardedLoad() {
  RewardedLoaded.Invoke(_config.rewardedAvailable ? "" : "NO REWARDED");
}

void EditorAdsProvider::EndInterstitial() { InterstitialClosed.Invoke(DisplayError()); }

void EditorAdsProvider::EndRewarded() {
  RewardedClosed.Invoke(DisplayError());
  // Comes after the close, so listeners must cope with that order. An ad that ends with "ISSUE"
  // pays nothing.
  if (_config.adFinishesWithSuccess) RewardedRewarded.Invoke();
}

}  // namespace Velkor::Services::Monetization::Ads::Provider
