/*
 * Carries the race scene through its cycle: menu, launch, race, finish, perhaps a pop-up, and menu
 * again. A tap or the play button launches, the closing menu starts the race proper, and the place
 * reached ends it. Flags hold the state between these calls: one for the launch, one for the race,
 * and the camera flag, which is off from the finish until the menu is back. Classic and daily
 * races share this path and part where a race is reported, ended and followed by the menu.
 */
#include "game/flow/game_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/input.h"
#include "engine/scene/scenes.h"
#include "foundation/cache/data_cache.h"
#include "foundation/cache/saved_count.h"
#include "foundation/util/ui/event_system_extensions.h"
#include "game/audio/sound_controller.h"
#include "game/daily/daily_race_controller.h"
#include "game/daily/sub_popup_daily_race.h"
#include "game/flow/coins_controller.h"
#include "game/flow/ui_controller.h"
#include "game/meta/chest_room/chest_room_wrapper.h"
#include "game/meta/popups/sub_popup_free_skin.h"
#include "game/meta/shop/sub_shop_controller.h"
#include "game/race/camera_controller.h"
#include "game/race/course/pattern_controller.h"
#include "game/race/player_controller.h"
#include "kits/chest_room/chest_room_controller.h"
#include "kits/game_link.h"
#include "sdk/monetization/analytics/analytics_center.h"
#include "sdk/monetization/analytics/hyper_casual_game_events.h"
#include "sdk/monetization/monetization_manager.h"
#include "sdk/monetization/varnex/ad_manager.h"
#include "sdk/monetization/varnex/core_manager.h"

namespace game {
namespace {

using engine::Time;
using Velkor::COMPLETION_STATUS;
using Velkor::DataCache;
using Velkor::HyperCasualGameEvents;

constexpr int kFramesPerSecond = 60;
constexpr int kStagesBetweenDailyInvitations = 5;
constexpr int kStagesBetweenFreeItems = 3;

}  // namespace

GameController* GameController::Instance() { return engine::PerEngine<engine::Ref<GameController>>().get(); }

// Takes over from any earlier instance, so the controller of the newest scene is the one that is
// found.
void GameController::OnWake() {
  engine::PerEngine<engine::Ref<GameController>>() = this;
  engine::Engine::Current().SetTargetFrameRate(kFramesPerSecond);
  kits::GameLink::OnItemClicked().Add(this, &GameController::OnItemClicked);
  Init();
}

void GameController::Init() {
  _frameRate.Start();
  // The stage is read first because the menu and the course are built from it. The course in turn
  // comes before the player controller, which is given the spawned patterns.
  _currentStage = foundation::SavedCount(DataCache::GetValue(kStageKey));
  _coinsController->Init();
  _uiController->Init(_currentStage);
  _patternController->Init(_currentStage);
  _cameraController->Init();
  // The step found here is the one that every later restore puts back, so it has to be taken
  // before a finish changes it.
  _fixedDeltaTime = Time::step();
  Velkor::Orvan::ChestRoom::ChestRoomController::Instance().Init();
  _playerController->Init(_patternController->GetPatternSpawneds());
  _dailyRaceController->Init();
  _updateCam = true;
  // The game runs whether or not consent, analytics and ads come up.
  Velkor::MonetizationManager::Instance().Init();
}

void GameController::OnFirstFrame() {
  _playerController->EquipPlayer();
  SoundController::Instance()->Init();
}

// A scene that is left in the finish's slow motion would hand its stopped time to the next one.
void GameController::OnDestroyed() { RestoreTime(); }

void GameController::RestoreTime() const {
  Time::SetStep(_fixedDeltaTime);
  Time::SetScale(1);
}

void GameController::OnFrame() {
  _frameRate.CountFrame();
  if (_inGame) {
    _playerController->PlayersUpdate();
  } else if (TappedToStart()) {
    LaunchGame();
  }
}

void GameController::OnPhysicsStep() {
  if (_updateCam) _cameraController->CameraFixedUpdate();
  if (_inGame) _playerController->PlayersFixedUpdate();
}

// Daily races are not started by a tap on the scene, and neither is a classic one while the finish
// is on screen, the shop is open or the pointer is over the interface.
bool GameController::TappedToStart() const {
  return engine::Input::pointerPressed() && !_dailyRaceMode && !IsFinished() &&
         !SubShopController::Instance().IsOpen() &&
         !Velkor::Tools::Extensions::EventSystemExtensions::IsTouchOverUIObject();
}

void GameController::LaunchGame() {
  // Half-way through a change of scenery, the course would be swapped under the runners' feet.
  if (_dailyRaceController->IsChangingScenery()) return;
  _launching = true;
  _playerController->BeforePlay();
  // The race flag is still off, so the frame loop does not update the runners yet; this gives them
  // one update before the menu closes.
  _playerController->PlayersUpdate();
  _uiController->ClickOnPlay();
  if (_dailyRaceMode) _dailyRaceController->SetCanRace(false);
}

void GameController::Play() {
  ReportStart();
  if (_dailyRaceMode) _dailyRaceController->Play();
  RestoreTime();
  _playerController->Play();
  _uiController->GamePanel();
  _cameraController->Play();
  _launching = false;
  _inGame = true;
  // A loss affects one race: the flag is read and cleared together, so the race after that is
  // normal unless this one is lost too.
  if (std::exchange(_lost, false)) _playerController->ApplyNerf();
}

void GameController::ReportStart() const {
  const std::string skin = SubShopController::Instance().GetSelectedItem(kSkins)->id;
  if (_dailyRaceMode) {
    HyperCasualGameEvents::StartGame("dailyrace", _dailyRaceController->GetCurrentDailyRaceIndex(), skin);
  } else {
    HyperCasualGameEvents::StartGame("classic", _currentStage, skin);
  }
}

void GameController::EndGame(int place) {
  _cameraController->CameraWin();
  // From here on the finish counts as on screen, until the way to the menu turns the camera flag
  // on again.
  _inGame = _updateCam = false;
  _lost = place > 1;
  if (_dailyRaceMode) {
    EndDailyRace(place);
  } else {
    EndClassicRace(place);
  }
}

void GameController::EndClassicRace(int place) {
  const bool won = !_lost;
  // Reported before the stage goes up. A win in stage 7 is reported as 7 and then saved as 8; a
  // loss leaves the stage at 7.
  HyperCasualGameEvents::EndGame(won ? COMPLETION_STATUS::COMPLETE : COMPLETION_STATUS::FAIL,
                                 static_cast<float>(_currentStage), std::to_string(place), won ? 1 : 0);
  if (won) {
    DataCache::CacheValue(kStageKey, ++_currentStage);
    // The key is won before the panel asks for the count, so that the panel includes it.
    _chestRoomWrapper->WinKey();
  }
  _uiController->EndGamePanel(won, place, _chestRoomWrapper->KeysCount(),
                              _chestRoomWrapper->ChestRoomUnlocked());
}

void GameController::EndDailyRace(int place) {
  DailyRaceController& daily = *_dailyRaceController;
  // Finishing comes first, since the report and the panel below use the race's result. The daily
  // race counts as complete at any place, and the classic stage does not move.
  daily.FinishRace();
  HyperCasualGameEvents::EndGame(COMPLETION_STATUS::COMPLETE,
                                 static_cast<float>(daily.GetCurrentDailyRaceIndex()), std::to_string(place),
                                 static_cast<int>(daily.GetCurrentDailyRace().PlayerLastPourcent));
  _uiController->DailyEndGamePanel();
}

void GameController::ReturnToMenu(bool /*goToDaily*/) {
  // Runs twice when a pop-up is due. The first call shows it, closes the end panel and stops; the
  // call made when the pop-up closes finds the flag set, skips the choice and goes to the menu.
  // Daily races skip pop-ups altogether.
  if (!_dailyRaceMode && !_popupShown && PopupHandler()) {
    _popupShown = true;
    _uiController->CloseEndGame();
    return;
  }
  _popupShown = _chestRoomOpened = false;
  engine::Log::Info("Return to menu");
  GoToMenu();
}

bool GameController::PopupHandler() {
  // A visit to the chest room stands in for a pop-up. The flag is cleared when the menu is
  // reached, so each visit is counted once.
  if (_chestRoomOpened) {
    ++_nbTimeChestRoomOpened;
    return true;
  }
  // A visit to the chest room took a pop-up's turn, so it puts the later ones off by a stage.
  const int turn = _currentStage - _nbTimeChestRoomOpened;
  // With no visits the invitation's turn comes at stage 10; after one visit it comes at stage 11,
  // as 11 - 1 = 10. The stage does not rise after a loss, so the same turn can come up again.
  if (turn % kStagesBetweenDailyInvitations == 0 && _currentStage >= DailyRaceController::kFirstStage &&
      _dailyRaceController->CanRace() && _dailyRaceController->GetCurrentDailyRace().NbCoinsReward <= 0) {
    _subPopupDailyRace->Show();
    return true;
  }
  // At turn 15 both pop-ups are due. The invitation is tested first, and the free item gets the
  // turn if any of the invitation's other conditions fails.
  if (turn % kStagesBetweenFreeItems == 0 &&
      Varnex::ADManager::Instance().IsAdReady(SubPopupFreeSkin::kPlacement) &&
      SubPopupFreeSkin::GetRandomRewardedItem()) {
    _subPopupFreeSkin->Show();
    return true;
  }
  return false;
}

void GameController::GoToMenu() {
  _watchedRewarded = false;
  RestoreTime();
  _updateCam = true;
  // A classic course is spawned before the player controller is reset, because the reset takes the
  // new patterns. In daily mode the patterns already there are kept.
  if (!_dailyRaceMode) _patternController->SpawnStage(_currentStage);
  _uiController->MenuPanel(_currentStage);
  _playerController->Reset(_patternController->GetPatternSpawneds(), _dailyRaceMode);
  _cameraController->Reset();
  if (_dailyRaceMode) _uiController->TriggerSwape();
}

void GameController::SetDailyMode(bool active) {
  Velkor::AnalyticsCenter::SendGamePlayEvent(active ? "click on daily" : "click on classic", 1);
  _dailyRaceMode = active;
  _uiController->SetDailyCanvasActive(active);
  _uiController->SetButtonDailyGo(active && _dailyRaceController->CanRace());
  _uiController->UpdateDailyCoinsRetry();
}

void GameController::ApplyDailyMode(bool active) {
  // Has to come before the mode is changed, since the test needs the old value: it is true when
  // daily mode is really being left, not when classic is chosen twice.
  if (!active && _dailyRaceMode) _dailyRaceController->ClickOnDailyRaces();
  SetDailyMode(active);
}

void GameController::BuyDailyChance() {
  if (_dailyRaceController->CanRace() || !_coinsController->IsEnoughToBuyDailyTry()) return;
  // The new day brings a free try, and would wipe out a bought one.
  if (_dailyRaceController->IsDayOver()) return _uiController->ClickOnReturnToMenu();
  // Coins are taken after every check has passed. At a price of 500, a balance of 499 is refused
  // and stays as it was.
  _coinsController->BuyDailyTry();
  GrantDailyTry();
}

void GameController::RewardedDailyChance() {
  // The answer may come after this object is gone, so the callback holds a reference and tests it.
  // An ad that was not watched grants nothing.
  Varnex::ADManager::Instance().OpenAd("fast_mfzs", [self = engine::Ref(this)](bool watched) {
    if (watched && self) self->TempAction();
  });
}

void GameController::TempAction() {
  _watchedRewarded = true;
  GrantDailyTry();
}

// Both ways to another try, coins and ad, end here. The race is saved before the player is sent
// back to the menu.
void GameController::GrantDailyTry() {
  _dailyRaceController->SetCanRace(true);
  _dailyRaceController->GetCurrentDailyRace().Save();
  _uiController->SetButtonDailyGo(true);
  _uiController->ClickOnReturnToMenu();
}

// The caller has to repeat this each frame, as it adds one frame's time per call. With an interval
// of 0.3 seconds and 60 frames a second, a cell can be chosen again after about 18 calls.
void GameController::RefreshClickTime() {
  if (CanSelectItem) return;
  _curIntervalTime += Time::delta();
  if (_curIntervalTime < ItemClickIntervalTime) return;
  _curIntervalTime = 0;
  CanSelectItem = true;
}

void GameController::Privacy() { Varnex::CoreManager::Instance().OpenPrivacyPolicy(); }
void GameController::Agreement() { Varnex::CoreManager::Instance().OpenUserAgreementByWeb(); }
void GameController::ReloadScene() { engine::Scenes::Load(0); }

}  // namespace game
