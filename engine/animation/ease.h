#pragma once

namespace engine {

/// How a value travels to a key from the one before.
enum class Ease {
  Linear,
  In,          ///< starts slowly
  Out,         ///< ends slowly
  InOut,       ///< both
  Overshoot,   ///< goes a little too far and comes back
  Anticipate,  ///< backs off before it leaves
  Spring,      ///< swings about its goal and settles
  Step,        ///< holds, and jumps when the key's time comes
  Spline,      ///< flows through the key without stopping, bent by the keys on either side
};

/// The part of the way that is covered at `t`, from 0 to 1. A spline with no neighbours is a line.
float Eased(Ease ease, float t);

}  // namespace engine
