// The peak belongs to the whole process, so it means something only when the benchmark is run alone.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "content/music/tunes.h"
#include "engine/host/scripted_run.h"

namespace content {
namespace {

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

/// Both tunes made one after the other, as a race scene has them made when it loads.
void MakingTheMusic(benchmark::State& state) {
  engine::ScriptedRun run;
  run.StartEngine();
  const double before = PeakMegabytes();
  double seconds = 0;
  for (auto _ : state) {
    for (const auto& tune : {ClassicTune(), DailyTune()}) {
      benchmark::DoNotOptimize(tune->Synthesise().get().data());
      seconds += tune->seconds();
    }
  }
  state.counters["music_s"] = seconds / static_cast<double>(state.iterations());
  state.counters["peak_growth_MB"] = PeakMegabytes() - before;
}
BENCHMARK(MakingTheMusic)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace content
