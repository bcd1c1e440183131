/*
 * Declares the reports for showing the consent pop-up and for setting the answer to one consent
 * target, without any state.
 */
#pragma once

#include <string>

#include "sdk/monetization/gdpr/consent.h"

namespace Velkor::Services::ExternalServices::Analytics {

/// The events of the consent pop-up.
class GDPREvents {
 public:
  using CONSENT_TYPE = GDPR::CONSENT_TYPE;

  static void PopUpShow(bool isCustom, const std::string& location);
  static void ConsentChange(GDPR::CONSENT_TARGET consentKey, CONSENT_TYPE value);
};

}  // namespace Velkor::Services::ExternalServices::Analytics
