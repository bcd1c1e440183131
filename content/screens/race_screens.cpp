/*
 * Builds the race's canvas in one pass and ties its buttons to the game controller in a second.
 * Each panel builder takes the shared UiController, and later steps read the panels it holds, so
 * the order of the calls matters. What comes back is a bundle of references and handles, which
 * WireRaceScreens needs once a GameController exists.
 */
#include "content/screens/race_screens.h"

#include "content/screens/coin_counter.h"
#include "content/screens/exit_dialog.h"
#include "content/screens/veil.h"
#include "content/ui/builders.h"

namespace content {

using game::GameController;

RaceScreens BuildRaceScreens(engine::SceneObject& root) {
  const Box canvas = Screen(root, "RaceScreens", Order::Race);
  auto& controller = canvas.Add<game::UiController>();
  auto& events = canvas.Add<game::AnimatorEvents>();

  const MenuPanel menu = BuildMenuPanel(canvas, controller, events);
  const RacePanel race = BuildRacePanel(canvas, controller);
  // The veil is made before the end panel and the daily screens because both take the action it
  // wraps.
  const Veil veil(canvas);
  const engine::Action backToMenu =
      veil.LiftAfter(engine::Callback(events, &game::AnimatorEvents::LaunchMenu));
  const EndPanel end = BuildEndPanel(canvas, controller, backToMenu);
  const DailyScreens daily = BuildDailyScreens(canvas, menu, controller, backToMenu);
  // The end panel and daily screens joined the canvas after the veil, so it must move in front
  // again to cover them.
  veil.BringToFront();

  // BuildRacePanel set _gamePanel, so this can't run before it.
  BuildCoinCounter(root, *controller._gamePanel);
  const SettingsPanel settings = BuildSettingsPanel(root);
  menu.settings.OnClick(settings.controller, &game::SettingsController::ToggleSettings);
  return {controller, events, menu,     race,
          end,        daily,  settings, BuildExitDialog(root, *controller._endGamePanel)};
}

void WireRaceScreens(const RaceScreens& screens, GameController& game) {
  screens.events._gameController = game;
  screens.settings.policy.OnClick(game, &GameController::Privacy);
  screens.settings.agreement.OnClick(game, &GameController::Agreement);

  screens.daily.play.OnClick(game, &GameController::LaunchGame);
  // The false is bound now and passed to ApplyDailyMode on each tap.
  screens.daily.classic.OnClick(game, &GameController::ApplyDailyMode, false);
  for (const RetryButtons& retry : {screens.daily.menuRetry, screens.daily.endRetry}) {
    retry.forCoins.OnClick(game, &GameController::BuyDailyChance);
    retry.forAd.OnClick(game, &GameController::RewardedDailyChance);
  }
}

}  // namespace content
