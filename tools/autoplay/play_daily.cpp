#include <fmt/format.h>

#include "engine/ui/probe.h"
#include "game/daily/daily_race_controller.h"
#include "tools/autoplay/modes.h"
#include "tools/autoplay/playthrough.h"

namespace autoplay {

void PlayDaily(const Options& options) {
  Playthrough playthrough(options, fmt::format("day{:02}", options.day), options.seed);
  engine::ScriptedRun& run = playthrough.run();
  playthrough.Play([&](driver::GameDriver& game) {
    // Days are counted from the first launch.
    game.StartAt(game::DailyRaceController::kFirstStage);
    run.QuitEngine();
    run.host().utcSeconds += options.day * driver::GameDriver::kSecondsPerDay;
    game.Start();

    engine::ui::TapWidget(run, "DailyButton");
    game.Wait(driver::GameDriver::kChangeOfScenery);
    engine::ui::TapWidget(run, "PlayDaily");
    Print(game.FinishRace(options.pilot));
    game.ReachMenu();
  });
}

}  // namespace autoplay
