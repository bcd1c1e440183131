#pragma once

#include <string>

#include "engine/core/event.h"

namespace Velkor::Services::Monetization::Ads::Event {

/// The kinds of ad event. Where there is an error text, an empty one means success.
struct AdsDelegate {
  using ProviderInitialized = engine::Event<bool>;
  using AdLoaded = engine::Event<const std::string&>;
  using AdShown = engine::Event<>;
  using AdClosed = engine::Event<const std::string&>;

  using InterstitialLoaded = AdLoaded;
  using InterstitialStarted = AdShown;
  using InterstitialClosed = AdClosed;
  using RewardedLoaded = AdLoaded;
  using RewardedStarted = AdShown;
  using RewardedClosed = AdClosed;
  using BannerLoaded = AdLoaded;
  using BannerShown = AdShown;
  using BannerHidden = AdClosed;
  /// With the location that earned the reward.
  using RewardedRewarded = engine::Event<const std::string&>;
};

/// The events that a provider raises, and that the manager and the facade each raise again.
struct AdLifeEvents {
  AdsDelegate::InterstitialLoaded InterstitialLoaded;
  AdsDelegate::InterstitialStarted InterstitialStarted;
  AdsDelegate::InterstitialClosed InterstitialClosed;
  AdsDelegate::RewardedLoaded RewardedLoaded;
  AdsDelegate::RewardedStarted RewardedStarted;
  AdsDelegate::RewardedClosed RewardedClosed;
  AdsDelegate::BannerLoaded BannerLoaded;
  AdsDelegate::BannerShown BannerShown;
  AdsDelegate::BannerHidden BannerHidden;

  /// Calls `visit` with the name and the member pointer of each.
  static void ForEach(auto visit) {
    visit("BannerLoaded", &AdLifeEvents::BannerLoaded);
    visit("BannerHidden", &AdLifeEvents::BannerHidden);
    visit("BannerShown", &AdLifeEvents::BannerShown);
    visit("InterstitialLoaded", &AdLifeEvents::InterstitialLoaded);
    visit("InterstitialClosed", &AdLifeEvents::InterstitialClosed);
    visit("InterstitialStarted", &AdLifeEvents::InterstitialStarted);
    visit("RewardedLoaded", &AdLifeEvents::RewardedLoaded);
    visit("RewardedClosed", &AdLifeEvents::RewardedClosed);
    visit("RewardedStarted", &AdLifeEvents::RewardedStarted);
  }

  /// Raises each event of `source` here too. This object must outlive `source`.
  void Republish(AdLifeEvents& source) {
    ForEach([&](const char* /*name*/, auto event) {
      (source.*event).Add([this, event](const auto&... error) { (this->*event).Invoke(error...); });
    });
  }
};

}  // namespace Velkor::Services::Monetization::Ads::Event
