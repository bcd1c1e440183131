#pragma once

#include "engine/scene/scene_object.h"

namespace game {
class SubShopController;
}

namespace content {

/// Adds the shop and its screen, closed, and wires all that concerns the shop alone. `dailyBanner` is built
/// into each category's last page, in a box of `kShopBannerSize`.
game::SubShopController& BuildShop(engine::SceneObject& parent, const engine::Template& dailyBanner);

}  // namespace content
