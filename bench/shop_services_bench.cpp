#include <benchmark/benchmark.h>

#include "engine/host/scripted_run.h"
#include "engine/storage/preferences.h"

namespace {

/// What the main thread spends on a frame that saves one small change, beside twenty texts of so many
/// megabytes in all. The disk is written on the writer's thread, which this leaves out.
void FrameSave(benchmark::State& state) {
  constexpr int kTexts = 20;
  engine::ScriptedRun run;
  run.StartEngine();
  const std::string text(state.range(0) * (1 << 20) / kTexts, 'x');
  for (int i = 0; i < kTexts; ++i) engine::Preferences::SetText(fmt::format("text{}", i), text);
  engine::Preferences::Save();
  run.RunFrames();
  int count = 0;
  for (auto _ : state) {
    engine::Preferences::SetInt("count", ++count);
    engine::Preferences::Save();
    run.RunFrames();
  }
}
BENCHMARK(FrameSave)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
