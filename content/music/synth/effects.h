#pragma once

#include <span>

#include "engine/audio/audio_clip.h"

// Each takes a loop, and what rings past its end is heard at its beginning. `send` is as long as `mix`.
namespace content::synth {

/// Adds repeats of `send` that grow duller as they bounce from left to right.
void AddEcho(std::span<const float> send, double delaySeconds, engine::Samples& mix);

/// Adds the sound of `send` in a hall.
void AddReverb(std::span<const float> send, engine::Samples& mix);

/// Leaves quiet samples as they are, and bends loud ones so that none reaches full scale.
float SoftClip(float sample);

}  // namespace content::synth
