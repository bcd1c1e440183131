#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace content {

/// Bright and driving, in a major key: a groove, a verse, a climb and a chorus.
std::shared_ptr<engine::AudioClip> ClassicTune();

/// A night run, slower and in a minor key: bells over a rolling bass.
std::shared_ptr<engine::AudioClip> DailyTune();

}  // namespace content
