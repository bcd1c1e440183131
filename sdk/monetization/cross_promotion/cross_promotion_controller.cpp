/*
 * Turns the backend's promotion lists into usable records and draws one of them by weight. A list
 * comes through the data loader, which is given a cache key and a bundled file name built from the
 * same format and platform. The draw works on copies, stores the chosen one under its format in a
 * run-wide map, and CurrentPromotion reads it back from there.
 */
#include "sdk/monetization/cross_promotion/cross_promotion_controller.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "sdk/core/loader/data_loader.h"
#include "sdk/core/request/velkor_error.h"

namespace Velkor::Services::CrossPromotion {
namespace {

using Record = CrossPromotionController::Record;

/// The current promotion of each format, for the whole run.
struct Promotions {
  foundation::OrderedMap<Record> byFormat;
};

std::string PlatformOr(const std::string& targetDevice) {
  return targetDevice.empty() ? CrossPromotionController::DEFAULT_PLATFORM : targetDevice;
}

// A negative value becomes a huge one when cast to the unsigned type, so this single comparison
// covers both ends of the range.
bool IsKnown(CROSSPROMOTION_FORMAT format) {
  return static_cast<std::size_t>(format) < crossPromotionAdsFormat.size();
}

Record CopyOf(const CrossPromotionModel& record, std::optional<CROSSPROMOTION_FORMAT> format) {
  if (format) return std::make_shared<CrossPromotionModel>(record.ToJSON(), *format);
  auto copy = std::make_shared<CrossPromotionModel>();
  copy->Init(record.ToJSON());
  return copy;
}

}  // namespace

std::string CrossPromotionController::CacheKeyOf(CROSSPROMOTION_FORMAT format, const std::string& platform) {
  return fmt::format("CROSS_PROMOTION_APPS_{}_{}", FormatOf(format).adsType, platform);
}

std::string CrossPromotionController::FileOf(CROSSPROMOTION_FORMAT format, const std::string& platform) {
  return fmt::format("cross_promotion_apps_{}_{}.json", FormatOf(format).adsType, platform);
}

Promise<CrossPromotionController::Records> CrossPromotionController::GetCrossPromos(
    CROSSPROMOTION_FORMAT format, const std::string& targetDevice, bool forceReset, bool adminUse) {
  // Tested before FormatOf is called, because its `at` would throw for such a value instead of
  // giving the caller a rejected promise.
  if (!IsKnown(format)) {
    return Promise<Records>::Rejected(
        VelkorError(ERROR_STATUS::UNKNOWN_ERROR, "Ads Type is not registered in SDK."));
  }
  const std::string platform = PlatformOr(targetDevice);
  const DevTools::Load load{
      .route = ROUTE,
      .dataKey = "applications",
      .parameters = {{"format", FormatOf(format).adsType}, {"platform", platform}},
      .cacheKey = CacheKeyOf(format, platform),
      .pathInStreamingAssets = FileOf(format, platform),
      .adminUse = adminUse,
      .forceReset = forceReset,
      .nbCacheTime = CACHE_DAYS,
      .timeUnit = TIME_UNIT::Days,
  };
  return DataLoader::GetJSONArray(load).Then([format](const JSONArray& array) {
    Records records;
    for (const JSONNode& element : array) {
      // An element that fails its check is left out, and the others keep their order.
      auto record = std::make_shared<CrossPromotionModel>(format);
      if (record->InitWithCheck(element.AsObject())) records.push_back(std::move(record));
    }
    return records;
  });
}

Record CrossPromotionController::GetRandomCrossPromo(const Records& promotedApps) {
  if (promotedApps.empty()) return std::make_shared<CrossPromotionModel>();
  const CrossPromotionModel& first = *promotedApps.front();
  Records copies;
  // Wider than an `int`, so that a sum too large for the draw below is still seen by the range
  // check.
  std::int64_t total = 0;
  for (const Record& record : promotedApps) {
    copies.push_back(CopyOf(*record, first.AdsFormatEnum));
    total += copies.back()->Weight;
  }
  if (total < 0 || total > std::numeric_limits<int>::max()) {
    throw std::invalid_argument(
        fmt::format("The weights of the \"{}\" promotions add up to {}", first.AdsFormat, total));
  }
  // Turns the draw into 1..total, then walks the list. With weights 1, 3 and 6, a draw of 4 leaves
  // 3 after the first record and 0 after the second, which is chosen.
  std::int64_t left = engine::Random::Range(0, static_cast<int>(total)) + 1;
  // The last copy serves when the walk ends without a choice, as it does when the weights are all
  // 0.
  Record chosen = copies.back();
  for (const Record& copy : copies) {
    left -= copy->Weight;
    if (left <= 0) {
      chosen = copy;
      break;
    }
  }
  // The map and the caller share this copy, so a change made through one is seen by the other. An
  // empty list returned earlier, and so leaves the previous pick current.
  engine::PerEngine<Promotions>().byFormat.Set(first.AdsFormat, chosen);
  return chosen;
}

Promise<Record> CrossPromotionController::GetRandomCrossPromo(CROSSPROMOTION_FORMAT format,
                                                              const std::string& targetDevice,
                                                              bool forceReset, bool adminUse) {
  return GetCrossPromos(format, targetDevice, forceReset, adminUse).Then([](const Records& records) {
    return GetRandomCrossPromo(records);
  });
}

Record CrossPromotionController::CurrentPromotion(std::string_view adsFormat) {
  const Record* current = engine::PerEngine<Promotions>().byFormat.Find(adsFormat);
  return current ? *current : nullptr;
}

}  // namespace Velkor::Services::CrossPromotion
