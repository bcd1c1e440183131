#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace Velkor::Services::CrossPromotion {
class CrossPromotionMediasView;
}

namespace content {

/// The promotion's interstitial, loaded over the game: a prepared video of the maker's, which opens the
/// store when tapped, and a close control that comes after a few seconds.
engine::Template CrossPromoInterstitialScene();

/// What covers the game after a promotion has sent the player to the store, until they come back and tap it.
/// Hidden; the view shows it.
engine::SceneObject& AddCrossPromoResumeOverlay(
    engine::SceneObject& parent, Velkor::Services::CrossPromotion::CrossPromotionMediasView& view);

}  // namespace content
