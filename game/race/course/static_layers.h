#pragma once

#include "engine/scene/layers.h"

namespace game {

class StaticLayers {
 public:
  /// The layer of whatever runners stand on, climb and run along.
  static constexpr const char* kGroundName = "Moskito";

  static engine::LayerMask GroundMask() { return engine::Layers::MaskNamed(kGroundName); }
};

}  // namespace game
