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
  /// With the location that earned the reward.
  using RewardedRewarded = engine::Event<const std::string&>;
};

/// The events that a provider raises, and that the manager and the facade each raise again.
struct AdLifeEvents {
  AdsDelegate::AdLoaded InterstitialLoaded;
  AdsDelegate::AdShown InterstitialStarted;
  AdsDelegate::AdClosed InterstitialClosed;
  AdsDelegate::AdLoaded RewardedLoaded;
  AdsDelegate::AdShown RewardedStarted;
  AdsDelegate::AdClosed RewardedClosed;
  AdsDelegate::AdLoaded BannerLoaded;
  AdsDelegate::AdShown BannerShown;
  AdsDelegate::AdClosed BannerHidden;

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
