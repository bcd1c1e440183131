#pragma once

#include <span>

#include "content/screens/race_screens.h"
#include "game/daily/daily_race_controller.h"

namespace content {

/// Adds the daily race's controller with its rotation and its reminders, and fills and wires the daily menu
/// and end panel. The scene goes on to give it the controllers of the race, the scenery and the chest room.
game::DailyRaceController& BuildDailyRace(engine::SceneObject& root, const RaceScreens& screens,
                                          std::span<const game::DailyRace::ItemPtr> shopItems);

}  // namespace content
