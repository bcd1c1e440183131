#include <benchmark/benchmark.h>

#include "content/ui/builders.h"
#include "engine/host/scripted_run.h"
#include "engine/scene/scenes.h"

namespace content {
namespace {

/// Busier than any real screen: a scrim over the whole window, a card, and sixteen buttons with icons.
void BuildCrowdedDialog() {
  const Dialog dialog(Screen(engine::Scenes::ActiveRoot(), "Screen", Order::Popup), "settings.title", 900);
  const Box grid = Box(dialog.card, "Grid").Filling(0, Dialog::kHeaderHeight);
  auto& layout = grid.Add<ui::GridLayout>();
  layout._cellSize = {200, 80};
  layout._spacing = {10, 10};
  for (int i = 0; i < 16; ++i) Button(grid, "common.free", Tone::Ad).WithIcon(Symbol::Ad);
}

void RunCrowdedDialog(benchmark::State& state) {
  engine::ScriptedRun run;
  run.host().drawFrames = state.range(0) != 0;
  run.StartEngine();
  BuildCrowdedDialog();
  run.RunFrames();
  for (auto _ : state) run.RunFrames();
}
BENCHMARK(RunCrowdedDialog)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace content
