#include <fmt/format.h>

#include "desktop/device_facts.h"
#include "tools/autoplay/modes.h"
#include "tools/autoplay/playthrough.h"
#include "tools/driver/monkey.h"
#include "tools/driver/soundness.h"

namespace autoplay {
namespace {

/// What the developer scenes log as errors by design: what this edition refuses them, a promoted interstitial
/// asked for before the promotions have come, and the group that the A/B scene was set to.
constexpr std::array kSceneErrors{"Velkor.Services.Monetization.Ads.AdsManagerDidn't initialized correctly",
                                  "Velkor.Services.Monetization.IAP.IAPManagerNot initialized",
                                  "CrossPromo is not ready",
                                  "inter10",
                                  "inter20",
                                  "inter30",
                                  "A",
                                  "B",
                                  "null"};

}  // namespace

void PlayMonkey(const Options& options) {
  Playthrough playthrough(options, fmt::format("{}seed{}", options.scene, options.seed), options.seed,
                          options.keepSave ? desktop::DataFolder("frelto") : std::filesystem::path());
  // The developer scenes are a staff device's alone.
  if (!options.scene.empty()) playthrough.run().host().deviceInfo.installSource = "developer";
  playthrough.Play([&](driver::GameDriver& game) {
    if (!options.scene.empty()) game.AllowErrors(kSceneErrors);
    const driver::Monkey::Tally tally =
        driver::Monkey(playthrough.run(), game, options.seed, options.scene).Play(options.count);
    const Velkor::JSONObject taps;
    for (const auto& [control, count] : tally.taps) taps.Add(control, count);
    Print(Velkor::JSONObject{{"events", options.count},
                             {"restarts", tally.restarts},
                             {"checks", tally.checks},
                             {"stage", tally.stage},
                             {"taps", taps}});
  });
  driver::CheckStore(playthrough.run().host().dataFolder(), true);
}

}  // namespace autoplay
