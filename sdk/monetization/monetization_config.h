#pragma once

#include <string>

#include "engine/scene/template.h"

namespace Velkor::Services::Monetization {

enum class PreloadingType { NO_PRELOADING, PRELOADING_AND_WAITING, PRELOADING };

/// How the simulated ad provider behaves. Times are in seconds.
struct EditorConfig {
  bool rewardedAvailable = false;
  bool interstitialAvailable = false;
  float loadingTime = 0;
  float displayTime = 0;
  bool adFinishesWithSuccess = false;
};

struct AdsConfig {
  /// Seconds of play between an ad and the next conditional interstitial.
  int minimumTime = 30;
  /// Shown while a display waits for its ad. Without one, no display waits.
  engine::Template loadingScreenPrefab;
  PreloadingType rewardedPreloadingType = PreloadingType::PRELOADING_AND_WAITING;
  PreloadingType interstitialPreloadingType = PreloadingType::PRELOADING_AND_WAITING;
  bool pauseGameDuringAd = false;
  EditorConfig editorConfig;
};

struct GDPRConfig {
  /// The setting "privacyPolicyUrl".
  static std::string DefaultLink();

  /// Its root has a `VelkorGDPRPopUp`.
  engine::Template PopUpPrefab;
  std::string linkToPrivacy = DefaultLink();
};

/// The settings asset of the ad stack and the consent pop-up.
struct MonetizationConfig {
  static constexpr const char* kResourcePath = "Monetization/MonetizationConfig";

  /// The resource, or the defaults when there is none.
  static MonetizationConfig& Instance();

  AdsConfig ads;
  GDPRConfig gdpr;
};

}  // namespace Velkor::Services::Monetization

namespace Velkor {
using Services::Monetization::MonetizationConfig;
}
