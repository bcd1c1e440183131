/*
 * Makes the pop-up when something is first to be shown, keeps it for later, and relays its events
 * as the provider's own. The pop-up is fetched before `OnPopUpShown` is raised, so a missing
 * template throws without a showing being announced.
 */
#include "sdk/monetization/gdpr/velkor_gdpr_provider.h"

#include "engine/scene/scenes.h"
#include "sdk/monetization/gdpr/velkor_gdpr_popup.h"
#include "sdk/monetization/monetization_config.h"

namespace Velkor::Services::ExternalServices::GDPR {

void VelkorGDPRProvider::ShowInitPopUp(const std::string& location) {
  Show(STATE::FIRST_OPEN, location, false);
}
void VelkorGDPRProvider::ReShowPopUp(const std::string& location) {
  Show(STATE::CONSENT_CHOICE, location, true);
}
void VelkorGDPRProvider::ShowNotification() { PopUp().SwitchPage(STATE::NOTIFICATION); }

void VelkorGDPRProvider::Show(STATE state, const std::string& location, bool isForced) {
  VelkorGDPRPopUp& popUp = PopUp();
  OnPopUpShown.Invoke(location, isForced, Name());
  // A new pop-up already stands on `FIRST_OPEN`, so for a first consent this changes nothing;
  // after a closing it leaves `NONE` and shows the page again.
  popUp.SwitchPage(state);
}

VelkorGDPRPopUp& VelkorGDPRProvider::PopUp() {
  if (_popupInstance) return *_popupInstance;
  const engine::Template& prefab = MonetizationConfig::Instance().gdpr.PopUpPrefab;
  // Thrown before the instance is set, so the next call tries again.
  if (!prefab) throw std::runtime_error("The consent pop-up's template, GDPRConfig.PopUpPrefab, is missing");
  _popupInstance = engine::Scenes::KeptRoot().Instantiate(prefab).Require<VelkorGDPRPopUp>();
  _popupInstance->Init();
  _popupInstance->OnPopUpClosed.Add(this, &VelkorGDPRProvider::RelayClosed);
  _popupInstance->OnProviderChangedConsent.Add(this, &VelkorGDPRProvider::RelayConsent);
  return *_popupInstance;
}

}  // namespace Velkor::Services::ExternalServices::GDPR
