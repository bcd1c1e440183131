#pragma once

#include "content/ui/button.h"
#include "game/flow/animator_events.h"
#include "game/flow/ui_controller.h"

namespace content {

struct MenuPanel {
  static inline const engine::Vec2 kButtonSize{212, 96};

  Box panel;
  /// The strip along the bottom. Its child "DailyButton" makes way in the daily layout.
  Box bar;
  Button settings;
  Button shop;
};

/// Only its buttons stop the pointer: a tap anywhere else starts the race.
MenuPanel BuildMenuPanel(engine::SceneObject& canvas, game::UiController& controller,
                         game::AnimatorEvents& events);

}  // namespace content
