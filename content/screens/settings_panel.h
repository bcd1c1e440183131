/*
 * Declares the settings dialog's builder and the handles it returns: the controller that toggles
 * it and two links still to be wired.
 */
#pragma once

#include "content/ui/button.h"
#include "game/flow/settings/settings_controller.h"

namespace content {

struct SettingsPanel {
  game::SettingsController& controller;
  Button policy;
  Button agreement;
};

SettingsPanel BuildSettingsPanel(engine::SceneObject& root);

}  // namespace content
