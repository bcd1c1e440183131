#pragma once

#include "engine/scene/scene_object.h"

namespace game {
class SubPopupFreeSkin;
}

namespace content {

/// The offer of a free item, hidden.
game::SubPopupFreeSkin& BuildFreeItemPopup(engine::SceneObject& scene);

/// The pop-up manager, with the pop-up "NewSkin". It must wake after the shop.
void BuildPopupManager(engine::SceneObject& scene);

}  // namespace content
