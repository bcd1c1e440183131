#pragma once

#include "engine/core/color.h"

namespace engine {

/// The haze that distant things fade into.
struct Fog {
  /// The running engine's, to read and to write.
  static Fog& Current();

  /// Switches `HeightFog` too.
  bool enabled = false;
  Color color = kWhite;
  /// The distances at which it begins, and at which it hides everything.
  float start = 40;
  float end = 400;
};

}  // namespace engine
