#include <fmt/format.h>

#include "tools/autoplay/modes.h"
#include "tools/autoplay/playthrough.h"
#include "tools/driver/monkey.h"

namespace autoplay {

void PlayMonkey(const Options& options) {
  Playthrough playthrough(options, fmt::format("seed{}", options.seed), options.seed);
  playthrough.Play([&](driver::GameDriver& game) {
    const driver::Monkey::Tally tally =
        driver::Monkey(playthrough.run(), game, options.seed).Play(options.count);
    const Velkor::JSONObject taps;
    for (const auto& [control, count] : tally.taps) taps.Add(control, count);
    Print(Velkor::JSONObject{{"events", options.count},
                             {"restarts", tally.restarts},
                             {"checks", tally.checks},
                             {"stage", tally.stage},
                             {"taps", taps}});
  });
}

}  // namespace autoplay
