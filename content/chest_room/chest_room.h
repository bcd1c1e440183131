#pragma once

#include "game/meta/chest_room/chest_room_wrapper.h"
#include "game/meta/chest_room/sub_chest_room_controller.h"

namespace content {

struct ChestRoomParts {
  game::SubChestRoomController& controller;
  game::ChestRoomWrapper& wrapper;
};

/// The room's controller, screen and wrapper, wired to each other, with prizes from the shop's items. The
/// wrapper still needs the end panel's button. Throws when the table of rooms is wrong.
ChestRoomParts BuildChestRoom(engine::SceneObject& scene, const Velkor::Orvan::Shop::ShopController& shop);

}  // namespace content
