#pragma once

#include "engine/audio/audio_clip.h"

namespace content::synth {

/// Sounds one note that is held for `seconds`, with its release. It begins and ends in silence.
using Instrument = engine::Samples (*)(float hertz, float seconds);

// Drums take no notice of pitch, and only the riser of length.
engine::Samples Kick(float hertz, float seconds);
engine::Samples Snare(float hertz, float seconds);
engine::Samples Clap(float hertz, float seconds);
engine::Samples ClosedHat(float hertz, float seconds);
engine::Samples OpenHat(float hertz, float seconds);
engine::Samples Crash(float hertz, float seconds);
engine::Samples Riser(float hertz, float seconds);

engine::Samples Bass(float hertz, float seconds);
engine::Samples Pad(float hertz, float seconds);
engine::Samples Stab(float hertz, float seconds);
engine::Samples Pluck(float hertz, float seconds);
engine::Samples Bell(float hertz, float seconds);
engine::Samples Lead(float hertz, float seconds);

}  // namespace content::synth
