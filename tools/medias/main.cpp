// Paints the pictures of the shipped cross-promotion lists, and writes them where the media loader finds
// them: `frelto-medias` from the build folder, whose package is the repository's. Run it again after a
// list or a picture changes; what it writes is committed.
#include <cstdlib>
#include <set>

#include <fmt/format.h>

#include "content/cross_promo/promoted_apps.h"
#include "engine/host/host.h"
#include "engine/host/scripted_run.h"
#include "engine/storage/files.h"
#include "foundation/net/streaming_assets.h"
#include "sdk/core/media/media.h"
#include "sdk/monetization/cross_promotion/cross_promotion_controller.h"

namespace {

using Velkor::Services::CrossPromotion::CROSSPROMOTION_FORMAT;
using Velkor::Services::CrossPromotion::CrossPromotionController;
using Velkor::Services::CrossPromotion::CrossPromotionModel;

int PaintAll() {
  engine::ScriptedRun run;
  run.StartEngine();
  Velkor::Tools::Scenix::StreamingAssets::AllowAuthoring();
  std::set<std::string> painted;
  for (const auto format :
       {CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434, CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570,
        CROSSPROMOTION_FORMAT::BANNER_728_90}) {
    const auto file =
        engine::CurrentHost().assetsFolder() / "streaming" / CrossPromotionController::FileOf(format);
    for (const auto& element : Velkor::JSONNode::Parse(engine::ReadFile(file).value_or("")).AsArray()) {
      CrossPromotionModel record(element.AsObject(), format);
      if (painted.insert(record.IconUrl).second)
        sdk::Media::CacheImage(record.IconUrl, content::PaintPromotionIcon(record.Slug));
      if (!record.FormatConfig || record.FormatConfig->IsVideo) continue;
      for (const auto& [id, creative] : record.Creatives) {
        if (painted.insert(creative->Url).second) {
          sdk::Media::CacheImage(creative->Url, content::PaintPromotionBanner(record.Slug));
        }
      }
    }
  }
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
