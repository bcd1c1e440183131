/*
 * Files mechanisms by ad type for a provider to look up; the mechanisms themselves live in the
 * manager's map, so the provider must not outlive their use.
 */
#include "sdk/monetization/ads/ads_provider.h"

#include "sdk/monetization/ads/ad_type_mechanism.h"

namespace Velkor::Services::Monetization::Ads::Provider {

void IAdsProvider::RegisterMechanism(AdType::AdTypeMechanism& mechanism) {
  _mechanisms.emplace(mechanism.Type(), mechanism);
}

AdType::AdTypeMechanism* IAdsProvider::MechanismOf(AdType::AD_TYPE type) const {
  const auto found = _mechanisms.find(type);
  return found == _mechanisms.end() ? nullptr : found->second.get();
}

}  // namespace Velkor::Services::Monetization::Ads::Provider
