#pragma once

namespace driver {

/// Throws `std::runtime_error` when the game is in a state that no way of playing may lead to: a debt, a race
/// under a screen or on the wrong course, a menu in which time or the view has not been given back.
void CheckSoundness();

}  // namespace driver
