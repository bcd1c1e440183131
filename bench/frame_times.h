#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

/// Times every frame of the running engine by the wall clock, from the end of one to the end of the next. The
/// engine must run no frame once this is gone.
class FrameTimes {
 public:
  FrameTimes();
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;

  /// Sets the counters `<name>_median_ms`, `<name>_p99_ms`, `<name>_worst_ms` and `<name>_cpu_ms`, the
  /// processor time of all the threads a frame, which other work on the machine disturbs the least; then
  /// starts afresh.
  void Report(benchmark::State& state, const std::string& name);
  /// The same with the last counter alone, for a stretch where only a hitch matters, and beside it
  /// `<name>_worst_cpu_ms`: the most processor time of all the threads that one frame took, which tells a
  /// hitch of the game's own from one that other work on the machine caused.
  void ReportWorst(benchmark::State& state, const std::string& name);

 private:
  using Clock = std::chrono::steady_clock;

  /// The time that this share of the frames kept within.
  double Quantile(double share);

  static double CpuMilliseconds();

  Clock::time_point _lastEnd = Clock::now();
  double _cpuStart = CpuMilliseconds();
  double _cpuLastEnd = _cpuStart;
  std::vector<double> _milliseconds;
  double _worstCpu = 0;
};

}  // namespace bench
