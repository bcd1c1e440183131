#pragma once

#include <array>
#include <memory>

#include "engine/render/sprite.h"
#include "game/meta/town_type.h"

namespace content {

inline constexpr std::array kTowns{game::TownType::NewYork, game::TownType::Paris, game::TownType::Tokyo,
                                   game::TownType::Rio};

/// A round badge with the town's landmark against its sky.
std::shared_ptr<engine::Sprite> TownLogo(game::TownType town);
/// Three wide by two high.
std::shared_ptr<engine::Sprite> TownFlag(game::TownType town);

}  // namespace content
