#include "game/flow/exit_game_controller.h"

#include "engine/host/input.h"
#include "engine/ui/canvas.h"
#include "game/flow/game_controller.h"
#include "sdk/monetization/varnex/ad_manager.h"
#include "sdk/monetization/varnex/tool_manager.h"

namespace game {
namespace {

using engine::Time;

constexpr int kSortingOrder = 3;

}  // namespace

void ExitGameController::OnFrame() {
  if (engine::Input::KeyHeld(engine::Key::Escape) && !_checkInput && CanShow) Open();
  // In every frame, because a race that was being launched begins under the open dialog.
  if (IsActive && GameController::Instance()->IsInGame()) Time::SetScale(0);

  if (!_checkInput) return;
  _curCountDownTime += Time::realDelta();
  if (_curCountDownTime >= ClickIntervalTime) {
    _checkInput = false;
    _curCountDownTime = 0;
  }
}

void ExitGameController::Open() {
  _checkInput = true;
  SetShown(true);
  Varnex::ADManager::Instance().OpenAd("exit_game");
  object().Require<engine::ui::Canvas>().SetOrder(kSortingOrder);
}

void ExitGameController::SetShown(bool shown) {
  IsActive = shown;
  auto& group = object().Require<engine::ui::CanvasGroup>();
  group.SetAlpha(shown ? 1 : 0);
  group.SetBlocksPointer(shown);
  _dialog->SetActive(shown);
}

void ExitGameController::ClickYes() { Varnex::ToolManager::Instance().ApplicationExit(); }

void ExitGameController::ClickNo() {
  SetShown(false);
  if (_endGame->active()) {
    Time::SetScale(0);
  } else if (!GameController::Instance()->IsFinished()) {
    // After a finish the physics step is tiny, and only the way back to the menu restores it.
    Time::SetScale(1);
  }
}

}  // namespace game
