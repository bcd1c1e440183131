/*
 * Plays one try at the daily race a given number of days after the first launch, and prints its
 * report with what the day's record made of it. The game is launched twice on one save: once to
 * date the first launch, then again with the clock moved on.
 */
#include <fmt/format.h>

#include "engine/ui/probe.h"
#include "game/daily/daily_race_controller.h"
#include "tools/autoplay/modes.h"
#include "tools/autoplay/playthrough.h"

namespace autoplay {
namespace {

using driver::Hundredths;

/// What the day's record made of the try, beside the times that it was measured against.
void AddScore(const Velkor::JSONObject& line) {
  const game::DailyRace& race = game::DailyRaceController::Instance()->GetCurrentDailyRace();
  line.Add("timed", Hundredths(race.PlayerLastTime));
  line.Add("percent", Hundredths(race.PlayerLastPourcent));
  line.Add("rewards", race.NbRewardGet);
  Velkor::JSONArray times;
  for (const float time :
       {race.BestRewardTime, race.SecondRewardTime, race.ThirdRewardTime, race.FourthRewardTime}) {
    times.Add(Hundredths(time));
  }
  line.Add("reward_times", times);
}

}  // namespace

void PlayDaily(const Options& options) {
  Playthrough playthrough(options, fmt::format("day{:02}", options.day), options.seed);
  engine::ScriptedRun& run = playthrough.run();
  playthrough.Play([&](driver::GameDriver& game) {
    // Days are counted from the first launch.
    game.StartAt(game::DailyRaceController::kFirstStage);
    // The host and the save outlast the engine, so the second start finds the same player on a
    // later date: with day 3, 3 * 86,400 = 259,200 seconds on.
    run.QuitEngine();
    run.host().utcSeconds += options.day * driver::GameDriver::kSecondsPerDay;
    game.Start();

    engine::ui::TapWidget(run, "DailyButton");
    game.Wait(driver::GameDriver::kChangeOfScenery);
    engine::ui::TapWidget(run, "PlayDaily");
    const Velkor::JSONObject line = game.FinishRace(options.pilot).ToJson();
    AddScore(line);
    Print(line);
    game.ReachMenu();
  });
}

}  // namespace autoplay
