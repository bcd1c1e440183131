/*
 * Calls DisplayGDPR with "settings" on each click; the object must carry a Button.
 */
#include "game/flow/settings/settings_buttons.h"

#include "engine/ui/button.h"
#include "sdk/monetization/monetization_manager.h"

namespace game {

void UIFlowGDPRButton::OnWake() {
  object().Require<engine::ui::Button>().OnClick.Add(
      [] { Velkor::MonetizationManager::Instance().DisplayGDPR("settings"); });
}

}  // namespace game
