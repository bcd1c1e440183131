#pragma once

#include "engine/core/random.h"

namespace foundation {

class RandomUtils {
 public:
  /// True with that chance, from 0 to 1.
  static bool RandomBool(float successRate) { return successRate >= engine::Random::Range(0.f, 1.f); }
};

}  // namespace foundation
