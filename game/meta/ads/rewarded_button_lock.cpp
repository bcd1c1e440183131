/*
 * Sets up rewarded buttons when they wake. The base class hooks the click and calls the virtual
 * SetButtonState, so each subclass adds its own check for an ad: one changes the alpha, the other
 * switches the whole object off.
 */
#include "game/meta/ads/rewarded_button_lock.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "sdk/monetization/varnex/ad_manager.h"

namespace Velkor::Tools::UI {

void RewardedButtonLock::SetButtonState() { object().Require<engine::ui::Button>().SetInteractable(true); }

void RewardedButtonLock::OnWake() {
  // OnButtonClick is virtual, so a subclass's override runs although the base's method is named.
  object().Require<engine::ui::Button>().OnClick.Add(this, &RewardedButtonLock::OnButtonClick);
  SetButtonState();
}

}  // namespace Velkor::Tools::UI

namespace game {

void RewardedDailyChanceButtonLock::SetButtonState() {
  RewardedButtonLock::SetButtonState();
  const bool ready = Varnex::ADManager::Instance().IsAdReady("fast_mfzs");
  object().Require<engine::ui::CanvasGroup>().SetAlpha(ready ? 1 : 0);
}

void RewardedGetKeyButtonLock::SetButtonState() {
  RewardedButtonLock::SetButtonState();
  object().SetActive(Varnex::ADManager::Instance().IsAdReady("gift_mfzs"));
}

}  // namespace game
