#pragma once

#include "sdk/monetization/ads/ads_provider.h"
#include "sdk/monetization/monetization_config.h"

namespace Velkor::Services::Monetization::Ads::Provider {

/// Plays an ad network by the `EditorConfig` as it was at `Init`, for running the ad stack without one. Loads
/// take game time and displays real time. Its banner never loads.
class EditorAdsProvider : public IAdsProvider {
 public:
  std::string Name() const override { return "EDITOR ADS"; }
  bool IsReady() const override { return false; }
  void Init(AdsManager& managerInstance) override;
  void SetUserConsent(bool consent) override;

  void LoadInterstitial() override;
  void LoadRewarded() override;
  void LoadBanner() override {}
  void DisplayInterstitial() override;
  void DisplayRewarded() override;
  void DisplayBanner() override {}
  void HideBanner() override {}

 private:
  void AfterLoadingTime(void (EditorAdsProvider::*answer)());
  void AfterDisplayTime(void (EditorAdsProvider::*answer)());
  void AnswerInterstitialLoad();
  void AnswerRewardedLoad();
  void EndInterstitial();
  void EndRewarded();
  std::string DisplayError() const { return _config.adFinishesWithSuccess ? "" : "ISSUE"; }

  EditorConfig _config;
};

}  // namespace Velkor::Services::Monetization::Ads::Provider
