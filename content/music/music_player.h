#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// Adds the race scene's `SoundController`, with its two tunes.
void BuildMusicPlayer(engine::SceneObject& scene);

}  // namespace content
