#pragma once

#include "content/ui/button.h"
#include "game/flow/ui_controller.h"

namespace content {

/// The two ways into the chest room: with keys, and for an ad.
struct EndPanel {
  Button openChests;
  Button openChestsForAd;
};

/// The end of a classic race, won or lost.
EndPanel BuildEndPanel(engine::SceneObject& canvas, game::UiController& controller, engine::Action onClosed);

}  // namespace content
