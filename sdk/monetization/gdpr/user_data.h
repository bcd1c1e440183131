#pragma once

#include <string>

#include "foundation/core/ordered_map.h"
#include "foundation/json/json_based_class.h"
#include "sdk/monetization/gdpr/consent.h"

namespace Velkor::Services::ExternalServices::GDPR {

/// The player's stored consents, by target name: {"ANALYTICS": 1, "ADS": 2}.
class UserData final : public JSONBasedClass {
 public:
  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;

  bool empty() const { return _consents.empty(); }

  /// Outside Europe everything reads as accepted.
  CONSENT_TYPE GetConsent(const std::string& key) const;
  /// False, with nothing changed, for `UNKNOWN` and for what is stored already.
  bool SetConsent(const std::string& key, CONSENT_TYPE consent);

  bool IsGDPRNeeded() const;
  bool NotAllAccepted() const;

 private:
  foundation::OrderedMap<CONSENT_TYPE> _consents;
};

}  // namespace Velkor::Services::ExternalServices::GDPR
