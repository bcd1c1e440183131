// Paints every picture that the package's data files name, and writes its media record where the media
// loader finds it: the cross-promotion lists' icons and banners, then the icons of the shop, achievements and
// daily rewards, and the question mark of a reward that cannot be had yet. Run `frelto-medias` from the build
// folder, whose package is the repository's, after a list, an icon's address or a picture changes; what it
// writes is committed.
#include <cstdlib>
#include <set>

#include <fmt/format.h>

#include "content/cross_promo/promoted_apps.h"
#include "content/tools/data_icons.h"
#include "engine/host/host.h"
#include "engine/host/scripted_run.h"
#include "foundation/net/streaming_assets.h"
#include "sdk/core/media/media.h"
#include "sdk/monetization/cross_promotion/cross_promotion_model.h"

namespace {

using Velkor::Services::CrossPromotion::CROSSPROMOTION_FORMAT;

int PaintAll() {
  // The pictures are painted by the engine's builders, which want an engine; no window is opened.
  engine::ScriptedRun run;
  run.StartEngine();
  Velkor::Tools::Scenix::StreamingAssets::AllowAuthoring();
  std::set<std::string> painted;
  const auto paint = [&](const std::string& url, const auto& picture) {
    if (painted.insert(url).second) sdk::Media::CacheImage(url, picture());
  };
  for (const auto format :
       {CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434, CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570,
        CROSSPROMOTION_FORMAT::BANNER_728_90}) {
    for (const auto& record : content::ShippedRecords(format)) {
      paint(record->IconUrl, [&] { return content::PaintPromotionIcon(record->Slug); });
      if (!record->FormatConfig || record->FormatConfig->IsVideo) continue;
      for (const auto& [id, creative] : record->Creatives)
        paint(creative->Url, [&] { return content::PaintPromotionBanner(record->Slug); });
    }
  }
  // Whatever else the data names must be one of the game's icons.
  for (const std::string& url : content::IconUrlsOf(engine::CurrentHost().assetsFolder() / "streaming"))
    paint(url, [&] { return content::PaintIcon(url); });
  fmt::print("{} pictures\n", painted.size());
  return painted.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main() {
  try {
    return PaintAll();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
}
