#pragma once

#include <filesystem>

namespace driver {

/// Throws `std::runtime_error` when the game is in a state that no way of playing may lead to: a debt, a race
/// under a screen or on the wrong course, a menu in which time or the view has not been given back.
/// A wallet of the SDK's below zero is one too.
void CheckSoundness();

/// Throws when a save in the data folder has been found unreadable and set aside, or, with `settled` (no
/// engine running), when the store does not read as a whole.
void CheckStore(const std::filesystem::path& folder, bool settled);

}  // namespace driver
