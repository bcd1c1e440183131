#pragma once

#include "content/ui/element.h"

namespace content {

/// A glow, turning rays and twinkling stars, for a prize to be put in front of.
Box Spotlight(engine::SceneObject& parent, float diameter, engine::Color color);

}  // namespace content
