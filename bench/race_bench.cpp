#include <cstdlib>

#include <benchmark/benchmark.h>

#include "bench/frame_times.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "game/flow/game_controller.h"
#include "game/race/course/pattern_controller.h"
#include "game/race/player_controller.h"
#include "game/race/runner/player_behaviour.h"
#include "tools/driver/game_driver.h"

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

// Bullet allocates with `malloc`, as `new` does in the end, so that is where to count.
extern "C" void* __libc_malloc(std::size_t bytes);
extern "C" void* malloc(std::size_t bytes) {
  ++allocations;
  return __libc_malloc(bytes);
}

namespace {

using game::GameController;

/// Has zip-lines, walls, blocks and a pad.
constexpr int kStage = 8;

/// Lays copies of the course beyond its finish, until it is that many times as long.
void Lengthen(game::PatternController& course, std::int64_t times) {
  engine::Vec3 end = course.GetPatternSpawneds().back()->GetEndPointPosition();
  for (std::int64_t i = 0; i < (times - 1) * game::PatternController::kPatternsPerStage; ++i) {
    const engine::Template& piece = course._listPattern[i % course._listPattern.size()];
    end = course._normalParentTransf->Instantiate(piece, end)
              .Require<game::PatternBehaviour>()
              .GetEndPointPosition();
  }
}

/// A whole race of eleven runners, without drawing.
void RaceWithoutDrawing(benchmark::State& state) {
  double gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::ScriptedRun run;
      driver::GameDriver game(run);
      game.StartAt(kStage);
      Lengthen(*game::PatternController::Instance(), state.range(0));
      run.RunFrames(2);
      state.ResumeTiming();
      gameSeconds += game.Race(driver::Pilot::Steer).seconds;
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["x_real_time"] = {gameSeconds, benchmark::Counter::kIsRate};
}
BENCHMARK(RaceWithoutDrawing)->ArgName("course_lengths")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

/// The real game with its picture, from the menu through a race to the next course. A hitch is a slow frame.
void DrawnRace(benchmark::State& state) {
  engine::ScriptedRun run;
  run.host().drawFrames = true;
  driver::GameDriver game(run);
  game.StartAt(kStage);

  bench::FrameTimes frames;
  for (auto _ : state) {
    game.Race(driver::Pilot::Steer);
    frames.Report(state, "frame");
    game.ReachMenu();
    game.Wait(1);
    frames.ReportWorst(state, "between_races");
  }
}
BENCHMARK(DrawnRace)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// Drives the runners in the game controller's place, to count what each physics step allocates.
class StepMeter final : public engine::Behaviour {
 public:
  std::int64_t steps = 0, leftOut = 0, allocated = 0;

  void EndStep() {
    const std::int64_t count = allocations - _before;
    if (Hanging() == _hangingBefore) {
      ++steps;
      allocated += count;
    } else {
      ++leftOut;
    }
  }

 private:
  void OnFrame() override { GameController::Instance()->_playerController->PlayersUpdate(); }
  void OnPhysicsStep() override {
    _hangingBefore = Hanging();
    _before = allocations;
    GameController::Instance()->_playerController->PlayersFixedUpdate();
  }

  /// A bit for each runner that hangs still or from a zip-line. Those moves begin or end with a frame task or
  /// a line in the log, which do allocate, so steps in which this changes are left out.
  static unsigned Hanging() {
    unsigned bits = 0;
    for (const auto& runner : GameController::Instance()->_playerController->runners())
      bits = bits << 1 | !runner->_rigidbody->useGravity;
    return bits;
  }

  std::int64_t _before = 0;
  unsigned _hangingBefore = 0;
};

/// Eleven runners' probes and moves, integration and contacts. Only a zip-line's grab and the start of a
/// frame task are meant to allocate.
void PhysicsStepAllocations(benchmark::State& state) {
  constexpr double kRaceSeconds = 20;
  engine::ScriptedRun run;
  driver::GameDriver(run).StartAt(kStage);
  GameController::Instance()->_playerController->Play();
  auto& meter = engine::Scenes::ActiveRoot().AddChild("Meter").Add<StepMeter>();
  engine::Engine::Current().Every(engine::Phase::Contacts, engine::Callback(meter, &StepMeter::EndStep));

  for (auto _ : state) run.RunSeconds(kRaceSeconds);
  state.counters["left_out_percent"] =
      100 * static_cast<double>(meter.leftOut) / static_cast<double>(meter.steps + meter.leftOut);
  state.counters["allocations_per_step"] =
      static_cast<double>(meter.allocated) / static_cast<double>(meter.steps);
}
BENCHMARK(PhysicsStepAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
