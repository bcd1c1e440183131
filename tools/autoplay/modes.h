#pragma once

#include "tools/autoplay/options.h"

// The ways of playing. Each has a source file of its name, and an option that chooses it.
namespace autoplay {

/// Plays that many races on the save in the player's data folder. Each line also tells the balance, and the
/// memory in use.
void PlayCareer(const Options& options);

/// Lets the monkey loose on a fresh save for that many events, and prints one line on what it came across.
void PlayMonkey(const Options& options);

/// Plays each stage of the range once, from a fresh save at that stage, and goes on to the menu.
void PlayStages(const Options& options);

/// Proves the save in the player's data folder by the monkey's journal of the run that left it, and prints
/// one line on what it holds.
void AuditSave(const Options& options);

/// Plays the daily race of that many days after the first launch, from a fresh save.
void PlayDaily(const Options& options);

}  // namespace autoplay
