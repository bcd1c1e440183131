#pragma once

#include "sdk/monetization/analytics/analytics_center.h"

/// What the event catalogues have in common.
namespace Velkor::Services::ExternalServices::Analytics::Catalogue {

/// An event that only repeats what another says, for the providers that cannot work it out themselves.
inline void SendDerived(const std::string& key, float value, const EventParameters& parameters = {}) {
  AnalyticsCenter::SendEvent(key, value, parameters,
                             AnalyticsCenter::GetGamePlayProviders(AnalyticsCenter::PROVIDERS::AMPLITUDE));
}

/// A caller's parameters come last, and never replace the catalogue's own.
inline EventParameters WithCustom(EventParameters own, const EventParameters& custom) {
  for (const auto& [name, value] : custom) {
    if (!own.contains(name)) own.Set(name, value);
  }
  return own;
}

}  // namespace Velkor::Services::ExternalServices::Analytics::Catalogue
