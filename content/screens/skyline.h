#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// Flat towers along the bottom of a screen, with a gap between two near roofs in the middle.
void AddSkyline(engine::SceneObject& screen);

}  // namespace content
