/*
 * Builds the dialog that asks whether to leave, hidden at first, and connects its two buttons to
 * the controller it returns. The controller also gets the end panel, which the caller must have
 * built before.
 */
#include "content/screens/exit_dialog.h"

#include "content/ui/builders.h"

namespace content {

using game::ExitGameController;

ExitGameController& BuildExitDialog(engine::SceneObject& root, engine::SceneObject& endPanel) {
  const Box screen = Screen(root, "Exit", Order::ExitDialog);
  const Box shown = Box(screen, "ExitDialog").Hidden();
  shown.Add<ui::CanvasGroup>();
  Play(shown, OpenClip());
  // Sits on the screen rather than on the hidden box, so it is there to open the dialog while that
  // is inactive.
  auto& controller = screen.Add<ExitGameController>();
  controller._dialog = shown.object();
  controller._endGame = endPanel;

  const Dialog dialog(shown, "exit.title", 300);
  Text(dialog.card, "exit.note").Wrapped().Colored(theme::kMuted).Sized(340, 70).Below(dialog.title, 14);
  const Button yes = Button(dialog.card, "common.yes", Tone::Danger)
                         .Sized(196, 84)
                         .At(ui::kBottomLeft, 26, 26)
                         .OnClick(controller, &ExitGameController::ClickYes);
  Button(dialog.card, "common.no", Tone::Go)
      .Sized(196, 84)
      .RightOf(yes)
      .OnClick(controller, &ExitGameController::ClickNo);
  return controller;
}

}  // namespace content
