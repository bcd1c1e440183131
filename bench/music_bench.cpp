// The peak belongs to the whole process, so it means something only when the benchmark is run alone.
#include <ctime>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "content/music/tunes.h"
#include "engine/audio/audio_device.h"
#include "engine/host/scripted_run.h"

namespace content {
namespace {

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Both tunes as a race scene has them: a stream of each made ahead, and a lap of each read in the pieces
/// that the sound device asks for.
void MakingTheMusic(benchmark::State& state) {
  engine::ScriptedRun run;
  run.StartEngine();
  const double before = PeakMegabytes();
  double seconds = 0;
  double mixing = 0;
  for (auto _ : state) {
    for (const auto& tune : {ClassicTune(), DailyTune()}) {
      const auto stream = tune->TakeStream(true);
      engine::Pcm piece(engine::AudioVoice::kStreamPiece);
      const double began = ThreadSeconds();
      for (std::size_t read = 0; read < tune->length(); read += piece.size()) stream->Read(piece);
      mixing += ThreadSeconds() - began;
      benchmark::DoNotOptimize(piece.data());
      seconds += tune->seconds();
    }
  }
  state.counters["music_s"] = seconds / static_cast<double>(state.iterations());
  state.counters["x_real_time"] = seconds / mixing;
  state.counters["peak_growth_MB"] = PeakMegabytes() - before;
}
BENCHMARK(MakingTheMusic)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace content
