#pragma once

#include <span>
#include <vector>

#include "engine/storage/data_value.h"
#include "game/daily/daily_race.h"

namespace content {

/// The rotation of daily races, from tables like `daily_races.json` and `courses/towns.json`. Each race's
/// rewards are its town's tag, trail and skin among `shopItems`. Throws a `DataError` for a bad entry.
std::vector<game::DailyRace> ReadDailyRaces(const engine::DataValue& races, const engine::DataValue& courses,
                                            std::span<const game::DailyRace::ItemPtr> shopItems);

}  // namespace content
