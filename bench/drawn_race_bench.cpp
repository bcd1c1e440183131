/*
 * Plays one drawn race with the game driver and reports the spread of its frame times. The
 * benchmark's own clock sees just the whole run, so a callback in the `Persist` phase records each
 * frame.
 */
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/light.h"
#include "engine/scene/scenes.h"
#include "tools/driver/game_driver.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Every frame of the real game from the menu through a race and its finish to the next course, drawn.
void DrawnRace(benchmark::State& state) {
  constexpr int kStage = 8;
  engine::ScriptedRun run;
  run.host().drawFrames = true;
  driver::GameDriver game(run);
  game.StartAt(kStage);
  engine::Light& sun = *engine::Scenes::Find<engine::Light>();

  std::vector<double> milliseconds;
  Clock::time_point last = Clock::now();
  // The callback holds references to locals, so no frame may run once they are gone. It also turns
  // shadows on again every frame, whatever the game has set.
  engine::Engine::Current().Every(engine::Phase::Persist, [&] {
    const Clock::time_point now = Clock::now();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count());
    sun.shadows = true;
  });
  for (auto _ : state) {
    game.Race(driver::Pilot::Steer);
    game.ReachMenu();
  }

  std::ranges::sort(milliseconds);
  // Indexes into the sorted times, which needs at least one frame: with 1000 of them, the median
  // is entry 500 and the 99th percentile entry 990.
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["worst_ms"] = milliseconds.back();
}
BENCHMARK(DrawnRace)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
