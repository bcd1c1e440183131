#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace content {

/// For developers: a scene for each of the SDK's services that is tried out by hand, with buttons for what
/// it does and lights or labels for what it answers. Each is reached by `--scene` alone.
std::vector<engine::Template> DemoScenes();

/// The pop-up kit over a kit shop of two items.
engine::Template PopupExampleScene();
/// Cross-promotion beside the game's ads: the promoted interstitial, a square video and a banner.
engine::Template CrossPromoDemoScene();

}  // namespace content
