#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace driver {

struct Target {
  /// Of the control's object.
  std::string name;
  /// In window pixels.
  engine::Vec2 centre;
};

/// The controls that a tap on their centre would land on, usable or not.
std::vector<Target> ControlsInReach();

}  // namespace driver
