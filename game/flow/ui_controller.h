#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Label;
class Widget;
}  // namespace engine::ui

namespace game {

class CameraController;
class EndgameKeyUI;

/// Switches the race scene's panels: the menu, the race, and the end of a classic or a daily race. It keeps
/// no game state; the panels' closing clips call back into the game through `AnimatorEvents`.
class UiController final : public engine::Behaviour {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  using ObjectRef = Ref<engine::SceneObject>;

  // Set by the scene.
  Ref<CameraController> _cameraController;

  ObjectRef _menuPanel;
  Ref<engine::Animator> _menuAnimator;
  Ref<engine::ui::Label> _textCurrentStageMenu;
  ObjectRef _shopButtonGo, _dailyButtonGo;

  ObjectRef _dailyCanvasGo;
  Ref<engine::ui::Button> _dailyRaceButton, _playDailyRaceButton, _coinsDailyRaceButton;
  ObjectRef _coinsDailyRaceButtonGo, _rewardedDailyRaceButtonGo, _goTextRemaining;
  Ref<engine::ui::Label> _textDailyPrice, _textDailyPriceEndGame;
  Ref<engine::ui::Image> _imgDaily, _imgLockDaily;

  ObjectRef _gamePanel;
  Ref<engine::ui::Label> _textCurrentStageGame;
  Ref<engine::ui::Image> _imgFlagIngame;

  ObjectRef _endGamePanel;
  Ref<engine::Animator> _endGameAnimator;
  Ref<engine::ui::Label> _textCurrentStageEndGame;
  ObjectRef _losePanel, _winPanel, _endgameBackgroundGo;
  Ref<engine::ui::Label> _textRankNumber, _textRankLetter;
  std::vector<Ref<EndgameKeyUI>> _keySteps;
  ObjectRef _openChestRoomGo, _openChestRoomButtonGo;
  Ref<engine::ui::Button> _openChestRoomButton;
  ObjectRef _rewardedChestRoomButton;
  Ref<engine::ui::CanvasGroup> _rewardChestRoomCanvasGroup;
  ObjectRef _continueButton;

  ObjectRef _dailyEndGamePanel;
  Ref<engine::Animator> _dailyEndGameAnimator;
  Ref<engine::ui::Button> _coinsDailyRaceEndGameButton;
  std::vector<ObjectRef> _goTestWithoutPoint, _goTestWithPoint;

  /// Stages count from 0.
  void Init(int currentStage);
  void MenuPanel(int currentStage);
  /// The menu's closing clip ends in `AnimatorEvents::LaunchGame`.
  void ClickOnPlay();
  void GamePanel();
  void EndGamePanel(bool win, int place, int keys, bool chestRoomUnlocked);
  void DailyEndGamePanel();
  /// Closes the end panel that is up; its clip ends in `AnimatorEvents::LaunchMenu`.
  void ClickOnReturnToMenu();
  void CloseEndGame();
  /// The interstitial between two races.
  void GoOnClick();

  void SetDailyCoinsRetry(bool active);
  /// By what the wallet can pay now.
  void UpdateDailyCoinsRetry();
  /// The daily play button, or else the two ways to buy another try.
  void SetButtonDailyGo(bool active);
  void SetDailyCanvasActive(bool active);
  /// Flips the menu between its classic and its daily layout.
  void TriggerSwape();
  void ActiveByABTest(bool withPoint);

 private:
  struct RectAnchors {
    engine::Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
  };

  void OnFocusChanged(bool focused) override;
  void ShowStage(int number);
  void ShowDailyLock(bool locked);
  void ShowKeys(int keys);
  void ShowChestRoomButtons(bool chestRoomUnlocked);

  Ref<engine::ui::Widget> _continueRectTransform;
  RectAnchors _continueAnchorsCache;
};

}  // namespace game
