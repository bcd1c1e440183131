#include "engine/console/frame_rate_counter.h"

#include <fmt/format.h>

#include "engine/host/host.h"
#include "engine/ui/label.h"

namespace engine::console {

// The host's clock, because the engine's cuts long frames short.
void FrameRateCounter::StartCounting() {
  _since = CurrentHost().MonotonicSeconds();
  _frames = 0;
}

void FrameRateCounter::OnFrame() {
  constexpr double kPeriod = 0.5;
  ++_frames;
  const double elapsed = CurrentHost().MonotonicSeconds() - _since;
  if (elapsed < kPeriod) return;
  label->SetText(fmt::format("{:.0f} fps", _frames / elapsed));
  StartCounting();
}

}  // namespace engine::console
