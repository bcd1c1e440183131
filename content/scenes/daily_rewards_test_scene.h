#pragma once

#include "engine/scene/template.h"

namespace content {

/// For developers: the daily-reward series as a player meets it, with the pop-ups that a complete or a broken
/// series opens.
engine::Template DailyRewardsTestScene();

}  // namespace content
