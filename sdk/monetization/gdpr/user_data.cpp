/*
 * Holds the answers by name and lays the consent law over them when they are read. What is stored
 * stays as it is where the law does not apply.
 */
#include "sdk/monetization/gdpr/user_data.h"

#include <algorithm>

#include "sdk/monetization/gdpr/gdpr_bridge.h"

namespace Velkor::Services::ExternalServices::GDPR {

void UserData::Init(const JSONObject& json) {
  for (const auto& [key, consent] : json) _consents.Set(key, static_cast<CONSENT_TYPE>(consent.ToInt()));
}

JSONObject UserData::ToJSON() const {
  JSONObject json;
  for (const auto& [key, consent] : _consents) json.Add(key, static_cast<int>(consent));
  return json;
}

CONSENT_TYPE UserData::GetConsent(const std::string& key) const {
  if (!GDPRBridge::Instance().ConsentLawApplies()) return CONSENT_TYPE::ACCEPTED;
  const CONSENT_TYPE* stored = _consents.Find(key);
  return stored ? *stored : CONSENT_TYPE::UNKNOWN;
}

bool UserData::SetConsent(const std::string& key, CONSENT_TYPE consent) {
  // `UNKNOWN` stops before the exchange, so it makes no entry. DENIED over ACCEPTED gives true,
  // and DENIED once more gives false.
  return consent != CONSENT_TYPE::UNKNOWN && std::exchange(_consents[key], consent) != consent;
}

bool UserData::IsGDPRNeeded() const { return empty() && GDPRBridge::Instance().ConsentLawApplies(); }

// Looks at stored entries only, so it is false before the first answer.
bool UserData::NotAllAccepted() const {
  return std::ranges::any_of(
      _consents, [this](const auto& entry) { return GetConsent(entry.first) != CONSENT_TYPE::ACCEPTED; });
}

}  // namespace Velkor::Services::ExternalServices::GDPR
