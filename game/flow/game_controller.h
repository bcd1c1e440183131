#pragma once

#include "engine/scene/behaviour.h"
#include "game/flow/frame_rate_meter.h"

namespace game {

class CameraController;
class ChestRoomWrapper;
class CoinsController;
class DailyRaceController;
class PatternController;
class PlayerController;
class SubPopupDailyRace;
class SubPopupFreeSkin;
class UiController;

/// Runs the race scene: starts its controllers in order, turns a tap into a race, drives the runners, ends
/// the race, and chooses what is shown on the way back to the menu.
class GameController final : public engine::Behaviour {
 public:
  static constexpr const char* kStageKey = "SaveCurrentStage";

  /// Null when no race scene is loaded.
  static GameController* Instance();

  // Set by the scene.
  engine::Ref<PlayerController> _playerController;
  engine::Ref<PatternController> _patternController;
  engine::Ref<UiController> _uiController;
  engine::Ref<CameraController> _cameraController;
  engine::Ref<ChestRoomWrapper> _chestRoomWrapper;
  engine::Ref<CoinsController> _coinsController;
  engine::Ref<DailyRaceController> _dailyRaceController;
  engine::Ref<SubPopupFreeSkin> _subPopupFreeSkin;
  engine::Ref<SubPopupDailyRace> _subPopupDailyRace;
  float ItemClickIntervalTime = 0.3f;

  /// Cleared by every tap on a shop cell, and set again by `RefreshClickTime`.
  bool CanSelectItem = true;

  /// Closes the menu; its animation ends in `Play`. A daily race's try is spent from here on.
  void LaunchGame();
  void Play();
  /// `place` counts from 1.
  void EndGame(int place);
  /// Shows the pop-up that is due, which calls this again when it closes, or else goes to the menu.
  void ReturnToMenu(bool goToDaily = false);
  void GoToMenu();

  void SetDailyMode(bool active);
  /// For buttons: leaving also brings the classic scenery and music back.
  void ApplyDailyMode(bool active);
  /// Refused when coins are short or a try is available already.
  void BuyDailyChance();
  void RewardedDailyChance();

  void Privacy();
  void Agreement();
  /// Starts again from the first boot scene.
  void ReloadScene();

  /// The number of classic races won. Stages 0 and 1 are the tutorial.
  int GetCurrentStage() const { return _currentStage; }
  bool IsInGame() const { return _inGame; }
  /// From the tap on play until the race is under way.
  bool IsLaunching() const { return _launching; }
  /// From a finish until the menu is back, while the slow motion owns the time scale and the physics step.
  bool IsFinished() const { return !_updateCam; }
  bool IsInMenu() const { return !_launching && !_inGame && !IsFinished(); }
  bool IsDailyModeActive() const { return _dailyRaceMode; }
  float GetFps() const { return _frameRate.fps(); }

  void SetPopupShown(bool shown) { _popupShown = shown; }
  void OpenChestroom() { _chestRoomOpened = true; }
  void SetWatchedRewarded(bool watched) { _watchedRewarded = watched; }
  void RefreshClickTime();

 private:
  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDestroyed() override;

  void Init();
  void OnItemClicked() { CanSelectItem = false; }
  bool TappedToStart() const;
  void RestoreTime() const;
  void ReportStart() const;
  void EndClassicRace(int place);
  void EndDailyRace(int place);
  /// True when something is now on screen in place of the menu.
  bool PopupHandler();
  void GrantDailyTry();
  void TempAction();

  FrameRateMeter _frameRate;
  int _currentStage = 0;
  float _fixedDeltaTime = engine::Time::kDefaultStep;
  int _nbTimeChestRoomOpened = 0;
  float _curIntervalTime = 0;
  bool _launching = false;
  bool _inGame = false;
  bool _updateCam = false;
  bool _lost = false;
  bool _dailyRaceMode = false;
  bool _watchedRewarded = false;
  bool _popupShown = false;
  bool _chestRoomOpened = false;
};

}  // namespace game
