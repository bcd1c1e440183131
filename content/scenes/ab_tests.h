#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// The `ABTesting` object, with the game's one test: how the daily race is scored.
void BuildAbTests(engine::SceneObject& scene);

}  // namespace content
