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

/// The name of the control that a tap there would land on; empty for none.
std::string ControlAt(engine::Vec2 point);

}  // namespace driver
