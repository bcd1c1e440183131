#pragma once

#include "engine/scene/template.h"

namespace content {

/// The scene that the game is played in: the city, the runners and every screen over them.
engine::Template RaceScene();

}  // namespace content
