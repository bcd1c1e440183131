/*
 * Opens the daily-reward screen: it starts the SDK, draws the list through the base class, then
 * shows at most one pop-up. Open runs whether the start-up succeeds or fails. Rewards waiting to
 * be claimed come before the repair of a broken series, and a finished pop-up leads to a refresh
 * of the list.
 */
#include "sdk/progression/daily_rewards/template/custom_daily_rewards_container_component.h"

#include "engine/core/log.h"
#include "sdk/core/sdk.h"
#include "sdk/progression/daily_rewards/template/custom_daily_reward_popups.h"

namespace Velkor::Template::DailyRewards {

using Services::MetaGame::DailyRewards::DailyRewardController;

void CustomDailyRewardsContainerComponent::OnFirstFrame() {
  // In this edition the start-up with an account fails, and the screen is built all the same.
  SDK::Init(true, false, false)
      .Then(
          [self = engine::Ref(*this)](const auto&) {
            if (self) self->Open(true);
          },
          [self = engine::Ref(*this)](const engine::Error&) {
            if (self) self->Open(false);
          })
      .Done();
}

void CustomDailyRewardsContainerComponent::Open(bool startedUp) {
  Init();
  // Holds a Ref and not the bare pointer, since a pop-up may be answered long after the screen is
  // gone.
  const auto refresh = [self = engine::Ref(*this)] {
    if (self) self->RefreshDailyRewardProductsList();
  };
  if (DailyRewardController::ShouldClaim()) {
    DailyRewardController::NeedToClaim()
        .Then([popup = ClaimAllPopup](bool needed) {
          // Yields true only once the pop-up has finished. When no claim is needed or no pop-up is
          // set, it yields false at once, and the list is not loaded a second time.
          return needed && popup ? popup->Show().Then([] { return true; }) : Promise<bool>::Resolved(false);
        })
        .Then(
            [refresh](bool shown) {
              if (shown) refresh();
            },
            [startedUp](const engine::Error& error) {
              if (!startedUp) engine::Log::Warning("{}", error.message());
            });
  } else if (DailyRewardController::ShouldRestore() && ResetOrRestoreContainer) {
    // A cancel inside the chooser leaves this promise pending, so the list is redrawn only after a
    // reset or restore that succeeded.
    ResetOrRestoreContainer->Show().Then(refresh, [](const engine::Error&) {});
  }
}

}  // namespace Velkor::Template::DailyRewards
