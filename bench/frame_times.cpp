#include "bench/frame_times.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/engine.h"

namespace bench {

FrameTimes::FrameTimes() {
  engine::Engine::Current().Every(engine::Phase::Persist, [this] {
    const Clock::time_point start = std::exchange(_lastEnd, Clock::now());
    _milliseconds.push_back(std::chrono::duration<double, std::milli>(_lastEnd - start).count());
  });
}

void FrameTimes::Report(benchmark::State& state, const std::string& name) {
  state.counters[name + "_median_ms"] = Quantile(0.5);
  state.counters[name + "_p99_ms"] = Quantile(0.99);
  ReportWorst(state, name);
}

void FrameTimes::ReportWorst(benchmark::State& state, const std::string& name) {
  state.counters[name + "_worst_ms"] = Quantile(1);
  _milliseconds.clear();
}

double FrameTimes::Quantile(double share) {
  std::ranges::sort(_milliseconds);
  const double within = std::ceil(share * static_cast<double>(_milliseconds.size()));
  return _milliseconds.at(static_cast<std::size_t>(within) - 1);
}

}  // namespace bench
