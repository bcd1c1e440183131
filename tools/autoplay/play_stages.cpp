#include <fmt/format.h>

#include "tools/autoplay/modes.h"
#include "tools/autoplay/playthrough.h"

namespace autoplay {

void PlayStages(const Options& options) {
  // Each stage has a seed of its own, the same whatever range it is played in.
  const std::uint64_t seeds = engine::RandomGenerator(options.seed).NextBits();
  for (std::int64_t stage = options.firstStage; stage <= options.lastStage; ++stage) {
    Playthrough(options, fmt::format("stage{:02}", stage), seeds + stage).Play([&](driver::GameDriver& game) {
      game.StartAt(static_cast<int>(stage));
      Print(game.Race(options.pilot));
      game.ReachMenu();
    });
  }
}

}  // namespace autoplay
