#pragma once

#include <string>

#include "engine/core/event.h"
#include "sdk/monetization/gdpr/consent.h"

namespace Velkor::Services::ExternalServices::GDPR {

/// With the location, whether the player asked for it, and the provider's name.
using GDPRPopUpShownDelegate = engine::Event<const std::string&, bool, const std::string&>;
using GDPRProviderConsentChangedDelegate = engine::Event<CONSENT_TARGET, CONSENT_TYPE>;

/// Whoever puts the consent questions to the player, and reports each answer.
class IPopUpProvider {
 public:
  virtual ~IPopUpProvider() = default;

  GDPRPopUpShownDelegate OnPopUpShown;
  engine::Event<> OnPopUpClosed;
  GDPRProviderConsentChangedDelegate OnProviderChangedConsent;

  virtual std::string Name() const = 0;
  /// For a first consent.
  virtual void ShowInitPopUp(const std::string& location) = 0;
  /// To review the answers.
  virtual void ReShowPopUp(const std::string& location) = 0;
  /// The reminder that not everything is accepted.
  virtual void ShowNotification() = 0;
};

}  // namespace Velkor::Services::ExternalServices::GDPR
