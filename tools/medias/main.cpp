// Writes the media record of every picture that the package's data files name where the media loader finds
// it: the cross-promotion lists' icons and banners, the icons of the shop, achievements and daily rewards,
// and the question mark of a reward that cannot be had yet. Run `frelto-medias` from the build folder, whose
// package is the repository's, after a list, an icon's address or a picture changes; what it writes is
// committed.
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "content/tools/shipped_pictures.h"
#include "engine/host/scripted_run.h"
#include "foundation/net/streaming_assets.h"
#include "sdk/core/media/media.h"

int main() {
  try {
    // The pictures are painted by the engine's builders, which want an engine; no window is opened.
    engine::ScriptedRun run;
    run.StartEngine();
    Velkor::Tools::Scenix::StreamingAssets::AllowAuthoring();
    const auto pictures = content::PaintShippedPictures();
    for (const auto& [url, picture] : pictures) sdk::Media::CacheImage(url, picture);
    fmt::print("{} pictures\n", pictures.size());
    return pictures.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
}
