/*
 * Keeps a switch's picture, its effect and its analytics in step with the saved setting. The base
 * class fixes the order of the steps, and the subclasses supply the reading, flipping and
 * applying.
 */
#include "game/flow/settings/setting_toggles.h"

#include "engine/audio/audio.h"
#include "game/audio/feedback_haptic_handler.h"
#include "sdk/monetization/analytics/analytics_center.h"

namespace game {

using Velkor::AnalyticsCenter;

void SettingToggle::OnEnabled() {
  Redraw();
  Report();
}

void SettingToggle::OnClick() {
  Flip();
  // Sent after Flip, so IsOn is already the new state: switching sound off sends 0.
  AnalyticsCenter::SendEvent(_subject + " toggled", IsOn() ? 1 : 0, {},
                             AnalyticsCenter::GetGamePlayProviders());
  Report();
  Redraw();
}

void SettingToggle::Redraw() {
  image->SetSprite(IsOn() ? on : off);
  // Applying on every redraw also puts the saved setting into effect on enabling, before any
  // click.
  Apply(IsOn());
}

void SettingToggle::Report() const {
  AnalyticsCenter::SetUserProperty(_subject + " enabled", IsOn(), AnalyticsCenter::GetGamePlayProviders());
  AnalyticsCenter::SaveUserProperties();
}

// Not by muting the sources, which the end of an ad would undo.
void UIFlowSoundToggle::Apply(bool isOn) { engine::Audio::SetMasterVolume(isOn ? 1 : 0); }

void UIFlowHapticToggle::Apply(bool isOn) {
  Velkor::Services::GameTools::FeedbackHaptic::FeedbackHapticHandler::SetCanHaptic(isOn);
}

}  // namespace game
