/*
 * Moves the race scene from panel to panel by switching objects on and off and firing animator
 * triggers. MenuPanel brings back the menu, GamePanel swaps in the race, and EndGamePanel or
 * DailyEndGamePanel replaces that with a result. The clicks on play and return only start a
 * closing clip, and the next panel comes with a later call. Init has to run before EndGamePanel,
 * because it caches the layout of the continue button that a win restores.
 */
#include "game/flow/ui_controller.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/daily/daily_race_controller.h"
#include "game/flow/coins_controller.h"
#include "game/flow/endgame_key_ui.h"
#include "game/flow/game_controller.h"
#include "game/flow/rank_suffix.h"
#include "game/race/camera_controller.h"
#include "sdk/monetization/varnex/ad_manager.h"

namespace game {
namespace {

using Varnex::ADManager;

constexpr engine::AnimatorId kClose = "Close";
constexpr engine::AnimatorId kSwape = "Swape";
constexpr engine::AnimatorId kDaily = "daily";

// As the menu numbers them, from 1.
constexpr int kFirstStageWithButtons = 3;
// The controller's constant counts from 0, hence the 1 added for the menu's numbering.
constexpr int kFirstStageWithDailyRace = DailyRaceController::kFirstStage + 1;
constexpr int kStagesInSeries = 100;

// Looks at every layer, since the closing state may be current on just one of them.
bool IsClosing(const engine::Animator& animator) {
  for (int layer = 0; layer < std::ssize(animator.graph()->layers()); ++layer) {
    if (animator.CurrentState(layer).name == kClose) return true;
  }
  return false;
}

/// A panel that is closing is left alone: the game waits for the end of its clip.
bool Restart(engine::SceneObject& panel, const engine::Animator& animator) {
  if (!panel.activeInHierarchy() || IsClosing(animator)) return false;
  // Switching the object off and on again restarts the panel. The result tells the caller whether
  // that happened, so that it can set up again what the restart lost.
  panel.SetActive(false);
  panel.SetActive(true);
  return true;
}

}  // namespace

void UiController::Init(int currentStage) {
  MenuPanel(currentStage);
  _continueRectTransform = engine::ui::Widget::Of(*_continueButton);
  // Taken before any end panel can stretch the button over the screen.
  _continueAnchorsCache = {_continueRectTransform->anchorMin(), _continueRectTransform->anchorMax(),
                           _continueRectTransform->offsetMin(), _continueRectTransform->offsetMax()};
  const std::string price = std::to_string(CoinsController::Instance()->GetDailyPrice());
  _textDailyPrice->SetText(price);
  _textDailyPriceEndGame->SetText(price);
}

void UiController::MenuPanel(int currentStage) {
  // From here on the stage counts from 1, as the limits at the top of the file do: stage 2 becomes
  // number 3 and is the first to show the shop and daily buttons.
  const int number = currentStage + 1;
  ShowStage(number);
  _menuPanel->SetActive(true);
  for (const auto& other : {_endgameBackgroundGo, _gamePanel, _endGamePanel, _dailyEndGamePanel})
    other->SetActive(false);

  _shopButtonGo->SetActive(number >= kFirstStageWithButtons);
  _dailyButtonGo->SetActive(number >= kFirstStageWithButtons);
  UpdateDailyCoinsRetry();
  ShowDailyLock(number < kFirstStageWithDailyRace);
  ADManager::Instance().CloseAd("banner");
}

void UiController::ShowStage(int number) {
  // The total is the next hundred above the number: 37 shows as 37/100, and 100 already as
  // 100/200.
  const std::string counter = fmt::format("{}/{}", number, (number / kStagesInSeries + 1) * kStagesInSeries);
  _textCurrentStageMenu->SetText(counter);
  _textCurrentStageEndGame->SetText(counter);
  _textCurrentStageGame->SetText(std::to_string(number));
}

void UiController::ShowDailyLock(bool locked) {
  _imgLockDaily->SetEnabled(locked);
  _imgDaily->SetEnabled(!locked);
  _dailyRaceButton->SetInteractable(!locked);
  _goTextRemaining->SetActive(!locked);
}

void UiController::ClickOnPlay() {
  _imgFlagIngame->SetEnabled(GameController::Instance()->IsDailyModeActive());
  _menuAnimator->SetTrigger(kClose);
}

void UiController::GamePanel() {
  _menuPanel->SetActive(false);
  _gamePanel->SetActive(true);
  // The banner stays open through the race until MenuPanel closes it.
  ADManager::Instance().OpenAd("banner");
}

void UiController::EndGamePanel(bool win, int place, int keys, bool chestRoomUnlocked) {
  _endgameBackgroundGo->SetActive(true);
  _textRankNumber->SetText(std::to_string(place));
  _textRankLetter->SetText(RankSuffix(place));
  _gamePanel->SetActive(false);
  _endGamePanel->SetActive(true);
  _losePanel->SetActive(!win);
  _winPanel->SetActive(win);
  ShowKeys(keys);
  ShowChestRoomButtons(chestRoomUnlocked);

  // After a loss, a tap anywhere continues.
  const RectAnchors area = win ? _continueAnchorsCache : RectAnchors{.anchorMax = {1, 1}};
  // Set after every race, since the button keeps the stretched area of a loss until a win puts the
  // cached one back.
  _continueRectTransform->SetAnchors(area.anchorMin, area.anchorMax)
      .SetOffsets(area.offsetMin, area.offsetMax);
}

void UiController::ShowKeys(int keys) {
  // Two keys fill slots 0 and 1 and animate slot 1, the newest. With no keys, keys - 1 is -1 and
  // nothing is animated.
  for (int slot = 0; slot < std::ssize(_keySteps); ++slot) {
    _keySteps[slot]->SetState(slot < keys);
    _keySteps[slot]->ActivateAnim(slot == keys - 1);
  }
}

void UiController::ShowChestRoomButtons(bool chestRoomUnlocked) {
  _openChestRoomGo->SetActive(chestRoomUnlocked);
  _openChestRoomButtonGo->SetActive(chestRoomUnlocked);
  _openChestRoomButton->SetInteractable(chestRoomUnlocked);

  // With the room unlocked, opening it is the only choice: no ad is offered and the continue
  // button goes away. Otherwise the player can continue, and gets the ad offer as well if one is
  // ready.
  const bool offersAd = !chestRoomUnlocked && ADManager::Instance().IsAdReady("level_win_mfzs");
  _rewardedChestRoomButton->SetActive(offersAd);
  _rewardChestRoomCanvasGroup->object().SetActive(offersAd);
  _continueButton->SetActive(!chestRoomUnlocked);
}

void UiController::DailyEndGamePanel() {
  _gamePanel->SetActive(false);
  _dailyEndGamePanel->SetActive(true);
  // False leaves the panel opened above alone; true would start closing it.
  SetButtonDailyGo(false);
  UpdateDailyCoinsRetry();
}

// The classic end panel is checked first; if it is not showing, the trigger goes to the daily one.
void UiController::ClickOnReturnToMenu() {
  (_endGamePanel->activeInHierarchy() ? _endGameAnimator : _dailyEndGameAnimator)->SetTrigger(kClose);
}

void UiController::CloseEndGame() { _endGamePanel->SetActive(false); }

void UiController::GoOnClick() { ADManager::Instance().OpenAd("level_win"); }

void UiController::SetDailyCoinsRetry(bool active) {
  _coinsDailyRaceButton->SetInteractable(active);
  _coinsDailyRaceEndGameButton->SetInteractable(active);
}

void UiController::UpdateDailyCoinsRetry() {
  SetDailyCoinsRetry(CoinsController::Instance()->IsEnoughToBuyDailyTry());
}

void UiController::SetButtonDailyGo(bool active) {
  // Offering the play button while the daily result is still up also sends the player back to the
  // menu.
  if (active && _dailyEndGamePanel->activeInHierarchy()) ClickOnReturnToMenu();
  _playDailyRaceButton->object().SetActive(active);
  _coinsDailyRaceButtonGo->SetActive(!active);
  _rewardedDailyRaceButtonGo->SetActive(!active);
}

void UiController::SetDailyCanvasActive(bool active) {
  _dailyCanvasGo->SetActive(active);
  if (active) {
    _cameraController->EnableShopCamera();
  } else {
    _cameraController->CloseAllCamera();
  }
  // Comes after SetActive, because TriggerSwape reads the canvas to choose the layout.
  TriggerSwape();
}

void UiController::TriggerSwape() {
  // The bool is set before the trigger, so the transition finds the layout it should go to.
  _menuAnimator->SetBool(kDaily, _dailyCanvasGo->active());
  _menuAnimator->SetTrigger(kSwape);
}

void UiController::ActiveByABTest(bool withPoint) {
  for (const auto& object : _goTestWithoutPoint) object->SetActive(!withPoint);
  for (const auto& object : _goTestWithPoint) object->SetActive(withPoint);
}

// A pause ends in the same frame as the focus returns, so this serves both.
void UiController::OnFocusChanged(bool focused) {
  if (!focused) return;
  // A restarted menu has to be sent to the daily layout again if the daily canvas is open. A menu
  // that is hidden or closing returns false and gets no trigger.
  if (Restart(*_menuPanel, *_menuAnimator) && _dailyCanvasGo->active()) TriggerSwape();
  Restart(*_endGamePanel, *_endGameAnimator);
  Restart(*_dailyEndGamePanel, *_dailyEndGameAnimator);
}

}  // namespace game
