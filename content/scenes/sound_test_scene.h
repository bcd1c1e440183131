#pragma once

#include "engine/scene/template.h"

namespace content {

/// For developers: a button for each operation of the sound manager.
engine::Template SoundTestScene();

}  // namespace content
