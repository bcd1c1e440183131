#pragma once

#include "engine/scene/template.h"

namespace content {

/// For developers: the player's chests, each with its timer and its four buttons.
engine::Template ChestsTestScene();
/// For developers: the chests on sale in premium currency, the wallet that pays for them, and a button that
/// fills it.
engine::Template ChestShopTestScene();

}  // namespace content
