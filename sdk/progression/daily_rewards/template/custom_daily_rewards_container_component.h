#pragma once

#include "sdk/progression/daily_rewards/scenix/daily_rewards_container_component.h"

namespace Velkor::Template::DailyRewards {

class CustomDailyRewardClaimAllPopupComponent;
class CustomDailyRewardResetOrRestoreComponent;

/// The daily-reward screen. When it starts it asks for the SDK's start-up, then, whatever that gives, draws
/// the series and opens what the series waits for: the claim-all pop-up while the last reward is unclaimed,
/// else the reset-or-restore choice of a broken series. Once either is done, the list is drawn afresh.
class CustomDailyRewardsContainerComponent final
    : public Services::MetaGame::DailyRewards::Scenix::DailyRewardsContainerComponent {
 public:
  // Set by the scene.
  engine::Ref<CustomDailyRewardResetOrRestoreComponent> ResetOrRestoreContainer;
  engine::Ref<CustomDailyRewardClaimAllPopupComponent> ClaimAllPopup;

 private:
  void OnFirstFrame() override;
  void Open(bool startedUp);
};

}  // namespace Velkor::Template::DailyRewards
