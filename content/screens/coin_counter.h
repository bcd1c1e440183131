#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// The balance in the top right corner, with a "+N" for each gain. It steps aside while `racePanel` is
/// active.
void BuildCoinCounter(engine::SceneObject& root, engine::SceneObject& racePanel);

}  // namespace content
