/*
 * Opens and closes a pop-up by animator trigger and event, and answers whether the request count
 * and the ad rules let it appear.
 */
#include "kits/popups/popup.h"

#include "engine/animation/animator.h"
#include "foundation/tasks/game_timer.h"
#include "kits/popups/popups_controller.h"
#include "sdk/monetization/monetization_config.h"
#include "sdk/monetization/monetization_manager.h"

namespace Velkor::Orvan::PopupsManager {

void Popup::Show() {
  _lastCalled = PopupsController::Instance().showPopupCounter();
  object().SetActive(true);
  animator->SetTrigger("open");
  OnPopupShow.Invoke();
}

void Popup::Hide() {
  animator->SetTrigger("close");
  OnPopupHide.Invoke();
}

// A pop-up never shown passes at once. The comparison is strict: shown at request 5 with a
// cooldown of 2, it sits out 6 and 7 and passes at 8.
bool Popup::HasPassedFrequencyLimit() const {
  return !_lastCalled ||
         *_lastCalled + callFrequencyCooldown < PopupsController::Instance().showPopupCounter();
}

bool Popup::IsBlockedByInterstitial() const {
  return blockPopupAfterAd &&
         Tools::Scenix::GameTimer::GetTime() >
             static_cast<float>(MonetizationConfig::Instance().ads.minimumTime) &&
         !MonetizationManager::Instance().IsConditionalDisplay();
}

}  // namespace Velkor::Orvan::PopupsManager
