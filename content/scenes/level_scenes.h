#pragma once

#include "engine/scene/template.h"

// The level generator's workshops: a camera flies along whatever the buttons have spawned.
namespace content {

engine::Template StageLevelScene();
engine::Template InfiniteLevelScene();
engine::Template DebugLevelScene();

}  // namespace content
