/*
 * Moves the clocks once a frame: `BeginFrame` reads the host's monotonic clock, advances real and
 * game time and turns the game time gained into a number of physics steps. The other getters
 * answer from the stored values, so time stands still within a frame, while the two calendar
 * methods ask the host at each call. `SetInPhysicsStep` has to be switched on and off around the
 * steps for `delta` to answer their length.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/host/host.h"

namespace engine {
namespace {

constexpr double kLongestFrame = 0.1;
constexpr double kMostStepsPerFrame = 8;
// Keeps a step that is due exactly on a frame from slipping to the next through rounding.
constexpr double kStepTolerance = 1e-5;

struct Clocks {
  double origin = CurrentHost().MonotonicSeconds();
  double real = 0;
  double game = 0;
  float realDelta = 0;
  float gameDelta = 0;
  std::uint64_t frame = 0;
  float scale = 1;
  float step = Time::kDefaultStep;
  // Counted in steps, not seconds, so that shortening the step does not release a burst of them.
  double stepFraction = 0;
  bool inStep = false;
};

Clocks& clocks() { return PerEngine<Clocks>(); }

}  // namespace

double Time::now(TimeBase base) { return base == TimeBase::Real ? clocks().real : clocks().game; }

float Time::delta(TimeBase base) {
  const Clocks& c = clocks();
  if (base == TimeBase::Real) return c.realDelta;
  return c.inStep ? c.step : c.gameDelta;
}

std::uint64_t Time::frame() { return clocks().frame; }
float Time::scale() { return clocks().scale; }
// Written so that NaN, which fails the comparison, gives 0 just as a negative scale does.
void Time::SetScale(float scale) { clocks().scale = scale > 0 ? scale : 0; }
float Time::step() { return clocks().step; }
void Time::SetStep(float seconds) { clocks().step = seconds > kShortestStep ? seconds : kShortestStep; }
bool Time::inPhysicsStep() { return clocks().inStep; }
void Time::SetInPhysicsStep(bool inStep) { clocks().inStep = inStep; }
// The tolerance in `BeginFrame` can leave the fraction slightly below 0.
float Time::stepFraction() { return static_cast<float>(std::max(clocks().stepFraction, 0.0)); }
std::int64_t Time::utcMilliseconds() { return CurrentHost().UtcMilliseconds(); }
std::int64_t Time::localOffsetMilliseconds() { return CurrentHost().LocalOffsetMilliseconds(); }

int Time::BeginFrame() {
  Clocks& c = clocks();
  const double real = CurrentHost().MonotonicSeconds() - c.origin;
  // Only the advance is capped, not the real clock: after a stall of 3 seconds `real` grows by 3,
  // but `game`, at scale 1, by 0.1.
  const double elapsed = std::min(real - c.real, kLongestFrame);
  c.real = real;
  c.game += elapsed * c.scale;
  c.realDelta = static_cast<float>(elapsed);
  c.gameDelta = static_cast<float>(elapsed * c.scale);
  ++c.frame;

  c.stepFraction += elapsed * c.scale / c.step;
  // With a step of 0.02, a frame of 0.05 seconds adds 2.5: two steps are due and 0.5 is left over.
  const double due = std::floor(c.stepFraction + kStepTolerance);
  c.stepFraction -= due;
  // Steps beyond the limit are dropped, not owed, as all that were due have left the fraction:
  // with a step of 0.01, a frame of 0.1 seconds makes 10 due and runs 8.
  return static_cast<int>(std::clamp(due, 0.0, kMostStepsPerFrame));
}

}  // namespace engine
