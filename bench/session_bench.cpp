// The figures here belong to the whole process, so each benchmark means something only when it is run alone.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include "bench/frame_times.h"
#include "engine/core/time.h"
#include "engine/ui/probe.h"
#include "tools/driver/game_driver.h"

namespace {

/// The kernel keeps the start in hundredths of a second, rounded down.
double SecondsSinceProcessStart() {
  constexpr int kStartTimeField = 22;
  std::ifstream status("/proc/self/stat");
  std::string field;
  for (int i = 0; i < kStartTimeField; ++i) status >> field;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
         std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// What the process holds at this moment, as the system counts it.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double size = 0, resident = 0;
  statm >> size >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

/// A first launch, off screen. The slowest frame on the way to the menu is the one that loads the race scene.
void Launch(benchmark::State& state) {
  for (auto _ : state) {
    engine::ScriptedRun run;
    run.host().drawFrames = true;
    driver::GameDriver game(run);
    game.Boot();
    run.RunFrames();
    state.counters["first_frame_s"] = SecondsSinceProcessStart();

    bench::FrameTimes frames;
    game.ReachMenu();
    frames.ReportWorst(state, "to_menu");
  }
}
BENCHMARK(Launch)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// A first launch, six races with the screens between them, and every page of the shop. To be quick, it draws
/// only some of the frames.
void PlayedSession(benchmark::State& state) {
  constexpr int kRaces = 6;
  constexpr int kFramesPerPicture = 30;
  // The music is made and played, but to no speaker.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  double racing = 0;
  for (auto _ : state) {
    engine::ScriptedRun run;
    run.host().audio = engine::AudioOutput::Device;
    driver::GameDriver game(run);
    bool inRace = false;
    game.OnFrame.Add([&] {
      const bool drawn = engine::Time::frame() % kFramesPerPicture == 0;
      run.host().drawFrames = drawn;
      if (inRace && drawn) racing = std::max(racing, ResidentMegabytes());
    });
    game.Boot();
    game.ReachMenu();
    for (int race = 0; race < kRaces; ++race) {
      inRace = true;
      game.Race(driver::Pilot::Steer);
      inRace = false;
      game.ReachMenu();
    }

    for (const char* button : {"ShopButton", "Trails Tab", "Tags Tab"}) {
      engine::ui::TapWidget(run, button);
      for (int page = 0; page < 3; ++page) {
        game.Wait(1);
        run.Drag({450, 400}, {100, 400});
      }
    }
  }
  state.counters["peak_MB"] = PeakMegabytes();
  // The most that the process held at a drawn frame of any race.
  state.counters["race_MB"] = racing;
}
BENCHMARK(PlayedSession)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
