#pragma once

#include "engine/scene/template.h"

namespace content {

/// For developers: the player's achievements with their claim pop-up, and rows below them that set each
/// achievement's value by hand.
engine::Template AchievementsTestScene();

}  // namespace content
