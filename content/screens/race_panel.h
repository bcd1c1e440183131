#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/flow/ui_controller.h"

namespace content {

/// What the race manager writes to, and the daily race's flag.
struct RacePanel {
  engine::ui::Label& rank;
  engine::ui::Slider& progress;
  engine::ui::Image& flag;
};

RacePanel BuildRacePanel(engine::SceneObject& canvas, game::UiController& controller);

}  // namespace content
