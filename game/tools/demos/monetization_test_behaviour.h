#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "foundation/tasks/sequence.h"

namespace game {

/// For developers: starts the monetization facade, and asks it for each kind of ad. Its lights turn yellow
/// while the facade starts, then green or red: whether it started, and twice a second whether a rewarded
/// ad and an interstitial are ready.
class MonetizationTestBehaviour final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Image> InitStatus, RewardedStatus, InterStatus, BannerStatus;

  void DisplayRewarded();
  void DisplayInterstitial();
  void DisplayBanner();
  void DisplayGDPR();

 private:
  void OnFirstFrame() override;
  void OnDestroyed() override;

  void OnStarted(bool started);
  void ShowReadiness();

  Velkor::Sequence _watch;
};

}  // namespace game
