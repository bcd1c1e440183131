/*
 * Collects wall and processor time at the end of every frame through an engine callback, and turns
 * them into benchmark counters. An engine must already be current when the object is made.
 */
#include "bench/frame_times.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "engine/core/engine.h"

namespace bench {

FrameTimes::FrameTimes() {
  engine::Engine::Current().Every(engine::Phase::Persist, [this] {
    const Clock::time_point start = std::exchange(_lastEnd, Clock::now());
    _milliseconds.push_back(std::chrono::duration<double, std::milli>(_lastEnd - start).count());
    const double cpuStart = std::exchange(_cpuLastEnd, CpuMilliseconds());
    _worstCpu = std::max(_worstCpu, _cpuLastEnd - cpuStart);
  });
}

void FrameTimes::Report(benchmark::State& state, const std::string& name) {
  state.counters[name + "_median_ms"] = Quantile(0.5);
  state.counters[name + "_p99_ms"] = Quantile(0.99);
  const double cpu = CpuMilliseconds();
  // Has to come before `ReportWorst`, which empties the list that gives the frame count. 600 ms of
  // processor time over 100 frames gives 6.
  state.counters[name + "_cpu_ms"] =
      (cpu - std::exchange(_cpuStart, cpu)) / static_cast<double>(_milliseconds.size());
  ReportWorst(state, name);
}

void FrameTimes::ReportWorst(benchmark::State& state, const std::string& name) {
  state.counters[name + "_worst_ms"] = Quantile(1);
  state.counters[name + "_worst_cpu_ms"] = std::exchange(_worstCpu, 0);
  _milliseconds.clear();
  // Read again here, so that the sorting above isn't charged to the next stretch.
  _cpuStart = CpuMilliseconds();
}

double FrameTimes::CpuMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

// Takes the nearest rank: of 250 frames, a share of 0.99 gives ceil(247.5) = 248, so entry 247.
// With no frames the index wraps round and `at` throws.
double FrameTimes::Quantile(double share) {
  std::ranges::sort(_milliseconds);
  const double within = std::ceil(share * static_cast<double>(_milliseconds.size()));
  return _milliseconds.at(static_cast<std::size_t>(within) - 1);
}

}  // namespace bench
