#pragma once

#include <array>
#include <string>

namespace Velkor::Services::ExternalServices::GDPR {

/// What a consent is about. `COPPA` is the player's age, and `ALREADY_READ` the agreement.
enum class CONSENT_TARGET { ANALYTICS, ADS, COPPA, ALREADY_READ };
enum class CONSENT_TYPE { UNKNOWN, ACCEPTED, DENIED };

/// The name that it is stored under.
inline std::string NameOf(CONSENT_TARGET target) {
  constexpr std::array kNames = {"ANALYTICS", "ADS", "COPPA", "ALREADY_READ"};
  return kNames.at(static_cast<std::size_t>(target));
}

inline std::string NameOf(CONSENT_TYPE type) {
  if (type == CONSENT_TYPE::ACCEPTED) return "ACCEPTED";
  return type == CONSENT_TYPE::DENIED ? "DENIED" : "UNKNOWN";
}

}  // namespace Velkor::Services::ExternalServices::GDPR
