#pragma once

#include <array>
#include <string_view>

namespace Velkor::Services::CrossPromotion {

enum class CROSSPROMOTION_FORMAT {
  POPUP,
  HUB_FEATURE,
  VIDEO_SQUARE_404_434,
  VIDEO_INTERSTITIAL_320_570,
  BANNER_728_90
};

/// One shape in which another application can be promoted.
struct CrossPromotionFormat {
  /// Its name on the wire, in cache keys, in file names and in analytics.
  std::string_view adsType;
  /// In canvas units.
  float width = 0;
  float height = 0;
  bool isVideo = false;
};

/// In the order of the enumeration.
inline constexpr std::array<CrossPromotionFormat, 5> crossPromotionAdsFormat = {{
    {"popup", 900, 1500, false},
    {"hub_feature", 720, 400, false},
    {"video_square_404_434", 404, 434, true},
    {"video_interstitial_320_570", 320, 570, true},
    {"banner_728_90", 728, 90, false},
}};

constexpr const CrossPromotionFormat& FormatOf(CROSSPROMOTION_FORMAT format) {
  return crossPromotionAdsFormat.at(static_cast<std::size_t>(format));
}

}  // namespace Velkor::Services::CrossPromotion
