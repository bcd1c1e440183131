#pragma once

#include "tools/autoplay/options.h"

// The ways of playing. Each has a source file of its name, and an option that chooses it.
namespace autoplay {

/// Plays each stage of the range once, from a fresh save at that stage, and goes on to the menu.
void PlayStages(const Options& options);

/// Plays the daily race of that many days after the first launch, from a fresh save.
void PlayDaily(const Options& options);

}  // namespace autoplay
