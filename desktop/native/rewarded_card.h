#pragma once

#include <string>

namespace desktop {

inline constexpr float kRewardedCardSeconds = 3;

/// Stands in for a rewarded ad: a card that counts down on real time, then reports "placement#true" to the
/// game, or "placement#false" if it is closed first. There is one at a time; another placement is refused
/// meanwhile.
void ShowRewardedCard(const std::string& placement);

/// Closes the card, if it is that placement's.
void CancelRewardedCard(const std::string& placement);

}  // namespace desktop
