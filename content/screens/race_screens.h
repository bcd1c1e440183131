#pragma once

#include "content/screens/daily_screens.h"
#include "content/screens/end_panel.h"
#include "content/screens/menu_panel.h"
#include "content/screens/race_panel.h"
#include "content/screens/settings_panel.h"
#include "game/flow/exit_game_controller.h"

namespace content {

struct RaceScreens {
  game::UiController& controller;
  game::AnimatorEvents& events;
  MenuPanel menu;
  RacePanel race;
  EndPanel end;
  DailyScreens daily;
  SettingsPanel settings;
  game::ExitGameController& exitDialog;
};

/// Adds the menu, the race and end panels, the coin counter, the settings and the exit dialog. The wallet
/// must have been added before. The scene goes on to give the controller its camera, and to wire the buttons
/// that lead to the shop, the chest room and the daily race.
RaceScreens BuildRaceScreens(engine::SceneObject& root);

/// Wires the buttons and the closing clips that call the game controller.
void WireRaceScreens(const RaceScreens& screens, game::GameController& game);

}  // namespace content
