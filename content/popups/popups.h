#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace game {
class SubPopupFreeSkin;
}

namespace content {

/// Has a screen answer a pop-up's triggers "open" and "close", and hide itself once it has closed.
engine::Animator& AnimatePopup(engine::SceneObject& screen);

/// The offer of a free item, hidden.
game::SubPopupFreeSkin& BuildFreeItemPopup(engine::SceneObject& scene);

/// The pop-up manager, with the pop-up "NewSkin". It must wake after the shop.
void BuildPopupManager(engine::SceneObject& scene);

}  // namespace content
