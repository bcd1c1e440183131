/*
 * Keeps the switch's picture in step with `IsEnabled`; `SetStatus` changes both silently, while
 * `SwitchStatus` also tells the listeners.
 */
#include "sdk/monetization/gdpr/toggle_button.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace sdk {

void ToggleButton::SetStatus(bool status) {
  IsEnabled = status;
  Image->SetSprite(status ? EnabledTexture : DisabledTexture);
}

void ToggleButton::SetText(std::string text) {
  Text = std::move(text);
  Label->SetText(Text);
}

void ToggleButton::SwitchStatus() {
  SetStatus(!IsEnabled);
  OnChangedValue.Invoke(IsEnabled);
}

void ToggleButton::OnFirstFrame() {
  // Draws the scene's value, or one set before this frame.
  SetStatus(IsEnabled);
  if (!Text.empty()) Label->SetText(Text);
}

}  // namespace sdk
