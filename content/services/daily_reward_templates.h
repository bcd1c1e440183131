#pragma once

#include "engine/scene/template.h"

namespace Velkor::Template::DailyRewards {
class CustomDailyRewardClaimAllPopupComponent;
class CustomDailyRewardResetOrRestoreComponent;
}  // namespace Velkor::Template::DailyRewards

namespace content {

/// A raised cell with the reward's icon, "Day N", its name and a claim button.
engine::Template DailyRewardRowTemplate();

/// The pop-ups of the series, hidden, each on a screen of its own: the claim-all, and the choice between a
/// reset and a restore with the two pop-ups that it opens.
Velkor::Template::DailyRewards::CustomDailyRewardClaimAllPopupComponent& BuildDailyClaimAllPopup(
    engine::SceneObject& root);
Velkor::Template::DailyRewards::CustomDailyRewardResetOrRestoreComponent& BuildDailyResetOrRestore(
    engine::SceneObject& root);

}  // namespace content
