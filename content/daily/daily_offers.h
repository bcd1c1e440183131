#pragma once

#include "engine/scene/scene_object.h"

namespace game {
class SubPopupDailyRace;
}

// The two places outside daily mode that invite the player to today's race.
namespace content {

/// For the shop's page of town items.
engine::Template ShopDailyBanner();

/// The pop-up, hidden.
game::SubPopupDailyRace& BuildDailyInvitation(engine::SceneObject& root);

}  // namespace content
