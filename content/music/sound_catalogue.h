#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// Adds a `SoundManagerComponent`: the tunes as "Music", a "Drum" and a "Chime" as "Fx", a mixer group of
/// each name, and the snapshots "TEST" (quiet music) and "MUTE".
void BuildSoundCatalogue(engine::SceneObject& scene);

}  // namespace content
