#pragma once

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/host/scripted_run.h"

inline float Peak(const engine::Samples& samples) {
  float peak = 0;
  for (const engine::Vec2& sample : samples) peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
  return peak;
}

inline float Peak(const engine::Pcm& samples) {
  int peak = 0;
  for (const engine::PcmSample& sample : samples)
    peak = std::max({peak, std::abs(sample.x + 0), std::abs(sample.y + 0)});
  return static_cast<float>(peak) / INT16_MAX;
}

/// The peak that the loopback output plays next, once a change of level has had a frame to settle.
inline float HeardPeak(engine::ScriptedRun& run) {
  run.RunFrames();
  engine::Audio::TakeRecording();
  run.RunFrames(2);
  return Peak(engine::Audio::TakeRecording());
}
