/*
 * Supplies the ad and consent settings from one cached resource, and reads the default privacy
 * link from the engine's settings.
 */
#include "sdk/monetization/monetization_config.h"

#include "engine/core/resources.h"
#include "engine/storage/settings.h"

namespace Velkor::Services::Monetization {

std::string GDPRConfig::DefaultLink() { return engine::Settings::Get("privacyPolicyUrl").AsText(); }

MonetizationConfig& MonetizationConfig::Instance() {
  // The lambda's config takes its values from the member initialisers.
  return *engine::Resources::Cached(kResourcePath, [] { return std::make_shared<MonetizationConfig>(); });
}

}  // namespace Velkor::Services::Monetization
