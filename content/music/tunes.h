#pragma once

#include "content/music/synth/score.h"

namespace content {

/// Bright and driving, in a major key: a groove, a verse, a climb and a chorus.
synth::Score ClassicTune();

/// A night run, slower and in a minor key: bells over a rolling bass.
synth::Score DailyTune();

}  // namespace content
