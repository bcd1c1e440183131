/*
 * Runs the pop-ups that claim all rewards, reset a broken series or restore it for a price. Show
 * hands the caller a promise from PopupShowing; a button then starts a request to
 * DailyRewardController, and its success hides the pop-up and resolves that promise. A failed
 * request is logged and settles nothing, so the player can try again. The reset-or-restore chooser
 * stacks on this: it shows one of the other two pop-ups and finishes its own showing when that one
 * resolves.
 */
#include "sdk/progression/daily_rewards/template/custom_daily_reward_popups.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/core/application/application_controller.h"
#include "sdk/progression/daily_rewards/daily_reward_config.h"
#include "sdk/progression/daily_rewards/daily_reward_controller.h"

namespace Velkor::Template::DailyRewards {
namespace {

using Services::MetaGame::DailyRewards::DailyRewardController;
using Services::MetaGame::DailyRewards::Model::DailyRewardConfig;

}  // namespace

Promise<> PopupShowing::Begin(engine::SceneObject& popup) {
  // The new promise is in place before the pop-up becomes active, so whatever finishes it from
  // then on settles this showing.
  _pending = Promise<>();
  popup.SetActive(true);
  return *_pending;
}

void PopupShowing::Finish(engine::SceneObject& popup) {
  popup.SetActive(false);
  // Hidden first, so the caller's handlers find the pop-up already closed. With no showing begun
  // there is nothing to settle, and the call only hides.
  if (_pending) _pending->Resolve();
}

void PopupShowing::Cancel(engine::SceneObject& popup) {
  popup.SetActive(false);
  // The rejection lets a caller tell a cancel from a finished choice: CloseWhenDone closes the
  // chooser on the one and not on the other.
  if (_pending) _pending->Reject(engine::Error("User Cancelled"));
}

void CustomDailyRewardClaimAllPopupComponent::OnFirstFrame() {
  if (ClaimAllButton) ClaimAllButton->OnClick.Add(*this, &CustomDailyRewardClaimAllPopupComponent::ClaimAll);
}

void CustomDailyRewardClaimAllPopupComponent::ClaimAll() {
  DailyRewardController::ClaimAll(false).Then(
      [self = engine::Ref(*this)](const auto&) {
        // The pop-up may be destroyed before the answer comes, hence the check.
        if (self) self->_showing.Finish(self->object());
      },
      [](const engine::Error& error) { engine::Log::Warning("{}", error.message()); });
}

void CustomDailyRewardResetPopupComponent::OnFirstFrame() {
  if (CancelButton) CancelButton->OnClick.Add(*this, &CustomDailyRewardResetPopupComponent::Cancel);
  if (ResetButton) ResetButton->OnClick.Add(*this, &CustomDailyRewardResetPopupComponent::Reset);
}

void CustomDailyRewardResetPopupComponent::Reset() {
  DailyRewardController::Reset().Then(
      [self = engine::Ref(*this)](const auto&) {
        if (self) self->_showing.Finish(self->object());
      },
      [](const engine::Error& error) { engine::Log::Warning("{}", error.message()); });
}

void CustomDailyRewardRestoreCurrencyButton::SetText(const std::string& value) {
  if (text) text->SetText(value);
}

void CustomDailyRewardRestorePopupComponent::OnFirstFrame() {
  if (CancelButton) CancelButton->OnClick.Add(*this, &CustomDailyRewardRestorePopupComponent::Cancel);
  // Prices are read once, on the first frame, and not at each Show, so a later change of the
  // configuration does not reach the buttons.
  ApplicationController::GetSelectedApplication(true).Then(
      [self = engine::Ref(*this)](const ApplicationController::Record& application) {
        const auto config = application ? DailyRewardConfig::Of(*application) : nullptr;
        // Without a selected application or a reward configuration no currency is offered, and
        // only the cancel button is wired.
        if (!self || !config) return;
        for (const CURRENCY currency : {CURRENCY::COINS, CURRENCY::PREMIUM, CURRENCY::SOFT}) {
          const auto price = config->GetRestorePrice(currency);
          // A currency that has no price, or an inactive one, is passed over, and its button stays
          // as the scene set it.
          if (price && price->Active) self->Offer(currency, price->Price);
        }
      },
      [](const engine::Error& error) { engine::Log::Warning("{}", error.message()); });
}

void CustomDailyRewardRestorePopupComponent::Offer(CURRENCY currency, int price) {
  // Whatever is neither COINS nor PREMIUM falls to the soft currency's button; the loop in
  // OnFirstFrame passes just the three currencies named there.
  const auto& button = currency == CURRENCY::COINS     ? CoinsButton
                       : currency == CURRENCY::PREMIUM ? PremiumCurrencyButton
                                                       : SoftCurrencyButton;
  if (!button) return;
  button->object().SetActive(true);
  button->SetText(std::to_string(price));
  if (auto* click = button->object().Get<engine::ui::Button>()) {
    // The currency is bound to the handler, so one Restore serves all three buttons. A coin price
    // of 50 labels CoinsButton "50", and a tap on it calls Restore(COINS).
    click->OnClick.Add(*this, &CustomDailyRewardRestorePopupComponent::Restore, currency);
  }
}

void CustomDailyRewardRestorePopupComponent::Restore(CURRENCY currency) {
  DailyRewardController::Restore(currency).Then(
      [self = engine::Ref(*this)](const auto&) {
        if (self) self->_showing.Finish(self->object());
      },
      [](const engine::Error& error) { engine::Log::Warning("{}", error.message()); });
}

void CustomDailyRewardResetOrRestoreComponent::OnFirstFrame() {
  if (ResetButton) ResetButton->OnClick.Add(*this, &CustomDailyRewardResetOrRestoreComponent::ChooseReset);
  if (RestoreButton)
    RestoreButton->OnClick.Add(*this, &CustomDailyRewardResetOrRestoreComponent::ChooseRestore);
}

void CustomDailyRewardResetOrRestoreComponent::ChooseReset() {
  // Without a pop-up set by the scene, the tap does nothing and the chooser stays open.
  if (ResetPopup) CloseWhenDone(ResetPopup->Show());
}

void CustomDailyRewardResetOrRestoreComponent::ChooseRestore() {
  if (RestorePopup) CloseWhenDone(RestorePopup->Show());
}

void CustomDailyRewardResetOrRestoreComponent::CloseWhenDone(const Promise<>& chosen) {
  // A cancelled choice leaves the chooser open, and its own promise pending.
  chosen.Then(
      [self = engine::Ref(*this)] {
        if (self) self->_showing.Finish(self->object());
      },
      [](const engine::Error&) {});
}

}  // namespace Velkor::Template::DailyRewards
