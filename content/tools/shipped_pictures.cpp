/*
 * Fills one map from address to picture in two passes: the promotion records of three formats,
 * then the addresses found in the data files under the assets' streaming folder. The order
 * matters, because PaintIcon is asked only for an address that the first pass left unpainted.
 */
#include "content/tools/shipped_pictures.h"

#include "content/cross_promo/promoted_apps.h"
#include "content/tools/data_icons.h"
#include "engine/host/host.h"
#include "sdk/monetization/cross_promotion/cross_promotion_model.h"

namespace content {

std::map<std::string, std::shared_ptr<engine::Sprite>> PaintShippedPictures() {
  using Velkor::Services::CrossPromotion::CROSSPROMOTION_FORMAT;
  std::map<std::string, std::shared_ptr<engine::Sprite>> pictures;
  // The picture comes as a function, so an address met again, such as an icon listed under two
  // formats, is not painted twice.
  const auto paint = [&](const std::string& url, const auto& picture) {
    if (!pictures.contains(url)) pictures.emplace(url, picture());
  };
  for (const auto format :
       {CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434, CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570,
        CROSSPROMOTION_FORMAT::BANNER_728_90}) {
    for (const auto& record : ShippedRecords(format)) {
      paint(record->IconUrl, [&] { return PaintPromotionIcon(record->Slug); });
      // Only banners are skipped here; the record's icon is already in the map.
      if (!record->FormatConfig || record->FormatConfig->IsVideo) continue;
      for (const auto& [id, creative] : record->Creatives)
        paint(creative->Url, [&] { return PaintPromotionBanner(record->Slug); });
    }
  }
  for (const std::string& url : IconUrlsOf(engine::CurrentHost().assetsFolder() / "streaming"))
    paint(url, [&] { return PaintIcon(url); });
  return pictures;
}

}  // namespace content
