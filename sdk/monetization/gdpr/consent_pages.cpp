/*
 * Turns clicks on the consent pages into stored answers and moves the pop-up on. The `MainClick`
 * overrides send their answers first and switch page after, because a switch to `NONE` closes the
 * pop-up, and whoever hears of that should find the answers stored.
 */
#include "sdk/monetization/gdpr/consent_pages.h"

#include "engine/ui/button.h"
#include "sdk/monetization/gdpr/gdpr_manager.h"

namespace Velkor::Services::ExternalServices::GDPR {

void GDPRAnsweringPage::Answer(bool ads, bool analytics) {
  using enum CONSENT_TYPE;
  PopupManager->SetUserConsentValue(YearOldToggle->id, ACCEPTED);
  PopupManager->SetUserConsentValue(AgreeToggle->id, ACCEPTED);
  PopupManager->SetUserConsentValue(AdsToggle->id, ads ? ACCEPTED : DENIED);
  PopupManager->SetUserConsentValue(AnalyticsToggle->id, analytics ? ACCEPTED : DENIED);
}

void GDPRFirstSurePage::MainClick() {
  Answer(true, true);
  GDPRPopUpPage::MainClick();
}

STATE GDPRFirstPage::Init(VelkorGDPRPopUp& popupManager) {
  for (const auto& toggle : {YearOldToggle, AgreeToggle}) {
    toggle->OnChangedValue.Add(this, &GDPRFirstPage::RefreshAcceptButton);
  }
  return GDPRPopUpPage::Init(popupManager);
}

void GDPRFirstPage::Show() {
  GDPRPopUpPage::Show();
  // `SetStatus` does not raise `OnChangedValue`, so the button has to be refreshed by hand
  // afterwards.
  for (const auto& toggle : {YearOldToggle, AgreeToggle}) toggle->SetStatus(true);
  RefreshAcceptButton();
}

void GDPRFirstPage::RefreshAcceptButton() {
  AcceptButton->SetInteractable(YearOldToggle->IsEnabled && AgreeToggle->IsEnabled);
}

void GDPRChooseConsentPage::Show() {
  GDPRPopUpPage::Show();
  const GDPRManager& consents = GDPRManager::Instance();
  BackButton->SetActive(!consents.IsGDPRNeeded());
  for (const auto& toggle : {AdsToggle, AnalyticsToggle}) toggle->SetStatus(consents.IsAccepted(toggle->id));
}

void GDPRChooseConsentPage::MainClick() {
  Answer(AdsToggle->IsEnabled, AnalyticsToggle->IsEnabled);
  // The answers are stored by now, even if a further page follows: ads on and analytics off keeps
  // ACCEPTED and DENIED, then opens `SURE`.
  if (AdsToggle->IsEnabled && AnalyticsToggle->IsEnabled) {
    GDPRPopUpPage::MainClick();
  } else {
    PopupManager->SwitchPage(STATE::SURE);
  }
}

}  // namespace Velkor::Services::ExternalServices::GDPR
