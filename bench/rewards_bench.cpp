#include <benchmark/benchmark.h>

#include "engine/scene/scenes.h"
#include "game/meta/chest_room/chest_room_wrapper.h"
#include "tools/driver/game_driver.h"

namespace {

/// Nine fidgeting chests, and the prize filmed live over its rays.
void DrawChestRoom(benchmark::State& state) {
  engine::ScriptedRun run;
  driver::GameDriver(run).Start();
  engine::Scenes::Find<game::ChestRoomWrapper>()->OpenChestRoom();
  run.RunSeconds(3);
  run.host().drawFrames = true;
  run.RunFrames(5);
  for (auto _ : state) run.RunFrames();
}
BENCHMARK(DrawChestRoom)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
