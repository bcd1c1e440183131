/*
 * Reports that the consent pop-up was shown and what was chosen for a consent target.
 */
#include "sdk/monetization/analytics/gdpr_events.h"

#include "sdk/monetization/analytics/catalogue.h"

namespace Velkor::Services::ExternalServices::Analytics {

void GDPREvents::PopUpShow(bool isCustom, const std::string& location) {
  AnalyticsCenter::SendGamePlayEvent("show popup GDPR", 1, {{"custom", isCustom}, {"location", location}});
}

void GDPREvents::ConsentChange(GDPR::CONSENT_TARGET consentKey, CONSENT_TYPE value) {
  // The target is part of the key and the choice is a parameter, so the event is named after its
  // target.
  Catalogue::SendDerived("set consent GDPR " + NameOf(consentKey), 1, {{"consent", NameOf(value)}});
  AnalyticsCenter::SetUserProperty("gdpr consent " + NameOf(consentKey), NameOf(value));
}

}  // namespace Velkor::Services::ExternalServices::Analytics
