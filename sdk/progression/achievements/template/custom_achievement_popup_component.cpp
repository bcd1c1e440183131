/*
 * Shows one threshold in a pop-up and lets the player claim its prize. Show stores the threshold,
 * fills the widgets and returns a promise that the buttons settle: a successful Claim resolves it,
 * Close rejects it. Without a stored threshold Claim does nothing.
 */
#include "sdk/progression/achievements/template/custom_achievement_popup_component.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/progression/achievements/achievements_controller.h"
#include "sdk/progression/ui/loaded_sprite.h"
#include "sdk/shop/shop_product_ref.h"

namespace Velkor::Template::Achievements {

void CustomAchievementPopupComponent::OnFirstFrame() {
  if (CloseButton) CloseButton->OnClick.Add(*this, &CustomAchievementPopupComponent::Close);
  if (ClaimButton) ClaimButton->OnClick.Add(*this, &CustomAchievementPopupComponent::Claim);
}

Promise<> CustomAchievementPopupComponent::Show(Threshold threshold) {
  // A fresh promise for each showing, so that the new caller is not handed one settled earlier.
  _claim = Promise<>();
  _threshold = std::move(threshold);
  const auto achievement = _threshold ? _threshold->Achievement.lock() : nullptr;
  if (Title) Title->SetText(achievement ? achievement->Name : "");
  if (Description) Description->SetText(_threshold ? _threshold->Description : "");
  if (_threshold && _threshold->Prize)
    Services::UI::Scenix::ShowWhenLoaded(_threshold->Prize->GetIcon(false), RewardIcon);
  // A claim of what is not due would do nothing, so the button says as much.
  if (ClaimButton) ClaimButton->SetInteractable(_threshold && _threshold->IsComplete());
  object().SetActive(true);
  return *_claim;
}

void CustomAchievementPopupComponent::Close() {
  object().SetActive(false);
  if (_claim) _claim->Reject(engine::Error("User Cancelled"));
}

void CustomAchievementPopupComponent::Claim() {
  // Tested again at the click, because the button's state dates from Show and the ticket may have
  // been used since.
  if (!_threshold || !_threshold->IsComplete()) return;
  const auto achievement = _threshold->Achievement.lock();
  if (!achievement) return;
  // The handler holds its own copy of the promise, so a later Show that replaces `_claim` does not
  // redirect the outcome. After a failed claim the pop-up stays open and the promise unsettled, so
  // the player can retry or close.
  AchievementsController::ClaimReward(achievement->Id, AchievementsController::CURRENCY::NONE)
      .Then(
          [self = engine::Ref(*this), claim = *_claim](const AchievementsController::Reward&) {
            if (self) self->object().SetActive(false);
            claim.Resolve();
          },
          [](const engine::Error& error) { engine::Log::Warning("{}", error.message()); });
}

}  // namespace Velkor::Template::Achievements
