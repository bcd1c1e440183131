#pragma once

#include <array>
#include <string_view>

namespace foundation {

/// The area that a log line comes from.
enum class LogSource {
  ABTesting,
  Achievements,
  Ads,
  Analytics,
  ChestRoom,
  CrossPromotion,
  GDPR,
  IAP,
  Notifications,
  PatternManager,
  PopupsManager,
  Sequence,
  Hullan,
  Shop,
  Web,
};

/// What each source's lines are tagged with, in value order.
inline constexpr auto kLogSourceTags = std::to_array<std::string_view>(
    {"abtesting", "achievements", "ads", "analytics", "chestroom", "crosspromotion", "gdpr", "iap",
     "notifications", "patternmanager", "popupsmanager", "sequence", "hullan", "shop", "web"});
static_assert(kLogSourceTags.size() == static_cast<std::size_t>(LogSource::Web) + 1);

}  // namespace foundation
