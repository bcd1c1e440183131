#pragma once

#include <memory>
#include <string>

#include "content/music/synth/score.h"

namespace content::synth {

/// A clip that plays `score` as a seamless loop. Nothing is computed until the clip is to be heard.
std::shared_ptr<engine::AudioClip> LoopOf(std::string name, Score score);

}  // namespace content::synth
