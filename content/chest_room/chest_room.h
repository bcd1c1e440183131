#pragma once

#include "game/meta/chest_room/chest_room_wrapper.h"

namespace content {

struct ChestRoomParts {
  Velkor::Orvan::ChestRoom::ChestRoomController& controller;
  game::ChestRoomWrapper& wrapper;
};

/// The room's controller, screen and wrapper, wired to each other, with prizes from the shop's items. The
/// wrapper still needs the end panel's button. Throws when the table of rooms is wrong.
ChestRoomParts BuildChestRoom(engine::SceneObject& scene, const Velkor::Orvan::Shop::ShopController& shop);

}  // namespace content
