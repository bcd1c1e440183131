#pragma once

#include "sdk/monetization/gdpr/popup_provider.h"

namespace Velkor::Services::ExternalServices::GDPR {

class VelkorGDPRPopUp;

/// Asks through the pop-up of `GDPRConfig::PopUpPrefab`, which it makes on first need and keeps across loads.
/// Showing anything throws when there is no such template.
class VelkorGDPRProvider final : public IPopUpProvider, public engine::Tracked {
 public:
  /// Each has its page, but for `NONE`, which closes the pop-up, and `ANYTHING`, which hides it without a
  /// word.
  enum class STATE {
    FIRST_OPEN,
    FIRST_OPEN_SURE,
    CONSENT_CHOICE,
    SURE,
    SURE_SURE,
    NOTIFICATION,
    NONE,
    ANYTHING
  };

  std::string Name() const override { return "VELKOR"; }
  void ShowInitPopUp(const std::string& location) override;
  void ReShowPopUp(const std::string& location) override;
  void ShowNotification() override;

 private:
  VelkorGDPRPopUp& PopUp();
  void Show(STATE state, const std::string& location, bool isForced);
  void RelayClosed() { OnPopUpClosed.Invoke(); }
  void RelayConsent(CONSENT_TARGET target, CONSENT_TYPE type) {
    OnProviderChangedConsent.Invoke(target, type);
  }

  engine::Ref<VelkorGDPRPopUp> _popupInstance;
};

using STATE = VelkorGDPRProvider::STATE;

}  // namespace Velkor::Services::ExternalServices::GDPR
