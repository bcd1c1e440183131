/*
 * Divides the frames of a window by the real time they took, and drops the fraction: 59 frames in
 * 1.02 seconds give 57.
 */
#include "game/flow/frame_rate_meter.h"

#include <cmath>

#include "engine/core/time.h"

namespace game {

using engine::Time;

void FrameRateMeter::Start() {
  _timerFps = Time::now() + 1;
  _totalUnscaledDeltaTime = 0;
  _frameCounter = 0;
}

void FrameRateMeter::CountFrame() {
  if (Time::now() > _timerFps) {
    // With no real time measured, the previous figure stands.
    if (_totalUnscaledDeltaTime > 0)
      _fps = std::trunc(static_cast<float>(_frameCounter) / _totalUnscaledDeltaTime);
    Start();
  }
  ++_frameCounter;
  _totalUnscaledDeltaTime += Time::realDelta();
}

}  // namespace game
