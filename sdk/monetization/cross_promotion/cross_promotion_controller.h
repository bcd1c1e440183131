#pragma once

#include <memory>
#include <string>

#include "sdk/monetization/cross_promotion/cross_promotion_model.h"

namespace Velkor::Services::CrossPromotion {

/// The catalogue of promoted applications: each format's list, cached for seven days and shipped in
/// "streaming/" for a device that has never reached the backend, the weighted pick, and the current promotion
/// of each format. Main thread only.
class CrossPromotionController {
 public:
  using Record = std::shared_ptr<CrossPromotionModel>;
  using Records = RecordList<CrossPromotionModel>;

  static constexpr const char* ROUTE = "/public/cross_promotion/get/promotions";
  static constexpr const char* DEFAULT_PLATFORM = "android";
  static constexpr int CACHE_DAYS = 7;

  static std::string CacheKeyOf(CROSSPROMOTION_FORMAT format, const std::string& platform = DEFAULT_PLATFORM);
  static std::string FileOf(CROSSPROMOTION_FORMAT format, const std::string& platform = DEFAULT_PLATFORM);

  /// The records that can be promoted, in the backend's order. An empty platform is "android".
  static Promise<Records> GetCrossPromos(CROSSPROMOTION_FORMAT format, const std::string& targetDevice = {},
                                         bool forceReset = false, bool adminUse = false);
  /// A copy of one record, drawn by weight; it becomes the format's current promotion. A blank record for an
  /// empty list. Throws `std::invalid_argument` when the weights add up to less than 0, or to more than an
  /// `int` holds.
  static Record GetRandomCrossPromo(const Records& promotedApps);
  static Promise<Record> GetRandomCrossPromo(CROSSPROMOTION_FORMAT format,
                                             const std::string& targetDevice = {}, bool forceReset = false,
                                             bool adminUse = false);

  /// The last record picked for that format; null before the first.
  static Record CurrentPromotion(std::string_view adsFormat);

  /// Shows the format's prepared interstitial in its own scene, with the game held still, and resolves true
  /// once the player has closed it, or false when the scene could not be shown. Rejects "CrossPromo is not
  /// ready" when there is nothing prepared to show.
  static Promise<bool> GetInterstitial(const std::string& location);
};

}  // namespace Velkor::Services::CrossPromotion
