/*
 * Lists the kinds of ad and gives their names, using the enumerator's value as an index, so both
 * lists must keep one order.
 */
#pragma once

#include <array>
#include <string>

namespace Velkor::Services::Monetization::AdType {

enum class AD_TYPE { REWARDED, INTERSTITIAL, BANNER, CROSS_PROMO };

inline std::string NameOf(AD_TYPE type) {
  constexpr std::array kNames = {"REWARDED", "INTERSTITIAL", "BANNER", "CROSS_PROMO"};
  return kNames.at(static_cast<std::size_t>(type));
}

}  // namespace Velkor::Services::Monetization::AdType
