#pragma once

#include "sdk/monetization/gdpr/velkor_gdpr_popup.h"

namespace Velkor::Services::ExternalServices::GDPR {

/// One page of the consent pop-up, with the states that its two buttons lead to.
class GDPRPopUpPage : public engine::Behaviour {
 public:
  // Set by the scene.
  bool needBackground = true;
  STATE PageState = STATE::FIRST_OPEN;
  STATE MainClickState = STATE::NONE;
  STATE SecondClickState = STATE::NONE;

  /// Returns the state that the page is shown in.
  virtual STATE Init(VelkorGDPRPopUp& popupManager) {
    PopupManager = popupManager;
    return PageState;
  }
  virtual void Show() {
    object().SetActive(true);
    PopupManager->SetBackgroundStatus(needBackground);
  }
  virtual void Hide() { object().SetActive(false); }
  virtual void MainClick() { PopupManager->SwitchPage(MainClickState); }
  virtual void SecondaryClick() { PopupManager->SwitchPage(SecondClickState); }

 protected:
  engine::Ref<VelkorGDPRPopUp> PopupManager;
};

}  // namespace Velkor::Services::ExternalServices::GDPR
