#pragma once

#include "content/ui/element.h"
#include "engine/scene/template.h"

namespace Velkor::Orvan::ChestRoom {
class ChestRoomItemUI;
}

namespace content {

inline constexpr float kChestTileSize = 144;

/// A tile with a chest that fidgets until it is tapped, then shakes and bursts open on its reward.
engine::Template ChestTemplate();
/// A key of the bar, which leaves its outline behind when it is spent.
engine::Template ChestKeyTemplate();
/// The best reward, without a chest.
Velkor::Orvan::ChestRoom::ChestRoomItemUI& BestRewardView(engine::SceneObject& parent, float size);

}  // namespace content
