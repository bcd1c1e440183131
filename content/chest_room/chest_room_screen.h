#pragma once

#include "engine/scene/scene_object.h"

namespace game {
class SubChestRoomUI;
}

namespace content {

/// The best prize in its spotlight, nine chests, and the keys, which give way to the buttons once spent.
/// Hidden.
game::SubChestRoomUI& BuildChestRoomScreen(engine::SceneObject& parent, int nbKeys);

}  // namespace content
