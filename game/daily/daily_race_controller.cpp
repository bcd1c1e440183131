/*
 * Brings the day's race into the game and replaces it when the day changes. `Init` picks the
 * scoring and starts `WaitForClock`, which spawns the day's course once the clock is ready and
 * then starts `CountDown`. That loop refreshes the remaining time and calls `ReSetup` when the
 * clock's day differs from `_currentDayIndex`. `ReSetup` swaps the course at once, or leaves it to
 * `WaitTillNewGame` while a race is under way.
 */
#include "game/daily/daily_race_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/util/scene/static_wait_for_seconds.h"
#include "game/audio/sound_controller.h"
#include "game/daily/banniere_behaviour.h"
#include "game/daily/clock.h"
#include "game/daily/remaining_time_text.h"
#include "game/flow/game_controller.h"
#include "game/flow/ui_controller.h"
#include "game/meta/chest_room/sub_chest_room_controller.h"
#include "game/meta/shop/sub_shop_controller.h"
#include "game/race/course/pattern_controller.h"
#include "game/race/player_controller.h"
#include "game/race/scenery/background_controller.h"
#include "kits/ab_testing/ab_testing.h"

namespace game {
namespace {

using engine::Log;
using foundation::StaticWaitForSeconds;

constexpr int kClassicPalette = 0;
/// Long enough for the scenery to close over yesterday's course.
constexpr float kOldCourseSeconds = 1;
constexpr float kMenuSettlesSeconds = 0.35f;

}  // namespace

DailyRaceController* DailyRaceController::Instance() {
  DailyRaceController* instance = engine::PerEngine<Ref<DailyRaceController>>().get();
  if (!instance) Log::Info("[null]DailyRaceController");
  return instance;
}

void DailyRaceController::Init() {
  Log::Info("!@Init DailyRaceController");
  engine::PerEngine<Ref<DailyRaceController>>() = this;
  // Must run before `ActiveByABTest` below, which is given the `_withPoint` chosen here.
  ChooseScoring();
  // Resets the races in memory only; nothing is written to the saves.
  if (_gameController->GetCurrentStage() == 0) {
    for (DailyRace& race : _listDailyRaces) race.Reset();
  }
  // A developer may start in this scene, past the boot scenes that set the clock going.
  Clock::Init();
  Log::Info("Will Wait For Clock");
  StartTask(WaitForClock());
  _uiController->ActiveByABTest(_withPoint);
}

void DailyRaceController::ChooseScoring() {
  const std::string group = Velkor::Orvan::ABTesting::ABTesting::Instance().GetGroup("DailyRace");
  Log::Info("{}", group);
  _withPoint = group == "WithPoint";
  // The nerf applies to every group except the two named here, so an unknown or empty group gets
  // percentage scoring with the nerf.
  _withNerf = !_withPoint && group != "WithoutPointAndNerf";
  _subChestRoomController->coinAmounts = _withPoint ? std::vector{250, 40, 40, 20, 20, 15, 15, 10, 10}
                                                    : std::vector{250, 50, 50, 25, 25, 15, 15, 10, 10};
}

engine::Task DailyRaceController::WaitForClock() {
  _textRemainingTimeMain->SetText(RemainingTimeText::kUnknown);
  while (!Clock::isInit()) {
    // Repeated every frame, so the button does not stay usable if something else enables it during
    // the wait.
    _dailyRaceButton->SetInteractable(false);
    co_await engine::NextFrame();
  }
  Log::Info("Wait For Clock Ended");
  _currentDayIndex = Clock::GetDayIndex();
  Log::Info("Current Day Index : {}", _currentDayIndex);
  SpawnDailyRace(_currentDayIndex);
  _dailyRaceButton->SetInteractable(_gameController->GetCurrentStage() >= kFirstStage);
  // Started only now because `IsDayOver` compares against `_currentDayIndex`, which has no real
  // day before the clock is ready.
  StartTask(CountDown());
}

engine::Task DailyRaceController::CountDown() {
  for (;;) {
    const std::string remaining = Clock::FormatRemainingDayTime();
    _textRemainingTimeMain->SetText(remaining);
    for (const auto& banner : _bannieres) {
      if (banner) banner->ShowRemainingTime(remaining);
    }
    co_await StaticWaitForSeconds::wfs1;
    // The flag keeps this loop from starting another `WaitTillNewGame` every second while a race
    // runs past midnight.
    if (IsDayOver() && !_waitTillNewGame) ReSetup();
  }
}

bool DailyRaceController::IsDayOver() const { return Clock::GetDayIndex() != _currentDayIndex; }

void DailyRaceController::ReSetup() {
  _waitTillNewGame = _gameController->IsDailyModeActive() && !_gameController->IsInMenu();
  if (_waitTillNewGame) {
    StartTask(WaitTillNewGame());
    return;
  }
  // Saves the old day's race while `_currentDailyRaceIndex` still selects it; `SpawnDailyRace`
  // moves the index.
  GetCurrentDailyRace().QuickSave();
  // `ClickOnDailyRaces` is a toggle, so without this check it would enter daily mode instead of
  // leaving it.
  if (_gameController->IsDailyModeActive()) ClickOnDailyRaces();
  if (_currentDailyPatternBehaviour) {
    // The callback is bound to the old course itself, because `_currentDailyPatternBehaviour`
    // refers to the new one by the time it runs.
    CallAfter(kOldCourseSeconds,
              engine::Callback(_currentDailyPatternBehaviour->object(), &engine::SceneObject::Destroy));
  }
  _currentDayIndex = Clock::GetDayIndex();
  SpawnDailyRace(_currentDayIndex);
}

engine::Task DailyRaceController::WaitTillNewGame() {
  while (!_gameController->IsInMenu()) co_await StaticWaitForSeconds::wfs0_15;
  co_await engine::Seconds(kMenuSettlesSeconds);
  // `ReSetup` checks the state again, so a daily race started during the short pause puts the
  // change off once more.
  ReSetup();
}

void DailyRaceController::ChangeInRunTimeNewDailyRace(int newIndex) {
  if (_gameController->IsDailyModeActive()) ClickOnDailyRaces();
  if (_currentDailyPatternBehaviour) _currentDailyPatternBehaviour->object().DestroyNow();
  SpawnDailyRace(newIndex);
}

// The races repeat in list order: with seven of them, day 16 picks index 2. The list must not be
// empty, since its size is the divisor.
void DailyRaceController::SpawnDailyRace(int dayIndex) {
  // Has to come before the index changes, because stopping a preview looks up the items of the
  // current race.
  StopBannerPreviews();
  // A clock that was set back gives a negative day, which is the first town's.
  _currentDailyRaceIndex = std::max(dayIndex % static_cast<int>(_listDailyRaces.size()), 0);
  DailyRace& race = GetCurrentDailyRace();
  // Takes the full day index rather than the position in the list, so a save from the previous
  // round of the rotation is not mistaken for today's. It must precede the display calls below,
  // which read the loaded progress.
  race.Init(dayIndex);

  engine::SceneObject& course = _dailyParentTransf->Instantiate(race.Pattern);
  course.transform().SetLocalPosition({0, 0, _initSpawnPoint->transform().position().z});
  _currentDailyPatternBehaviour = course.Require<PatternBehaviour>();
  _playerController->SetDailyPattern(*_currentDailyPatternBehaviour);

  ShowProgress();
  ShowDayOnBanners();
}

void DailyRaceController::ClickOnDailyRaces() {
  Log::Info("!@ ClickDailyRace");
  if (SubShopController::Instance().IsOpen()) SubShopController::Instance().CloseShop();
  const bool entering = !_gameController->IsDailyModeActive();
  // Entering needs a spawned course, so before the clock is ready this does nothing beyond closing
  // the shop. Leaving is always possible.
  if (entering && !_currentDailyPatternBehaviour) return;

  // Palette 0 is the classic one, so the race at index 0 uses palette 1.
  ChangeScenery(entering ? _currentDailyRaceIndex + 1 : kClassicPalette);
  if (entering) _patternController->SetEndGameZPosition(_currentDailyPatternBehaviour->GetEndPointPosition());
  SoundController::Instance()->PlayBgm(entering ? SoundController::BgmTypeEnum::daily
                                                : SoundController::BgmTypeEnum::classic);
  _gameController->SetDailyMode(entering);
  ShowProgress();
}

void DailyRaceController::ChangeScenery(int palette) {
  // Stops a transition that is still running, so that two never change the background at once.
  _transition.Stop();
  _transition = StartTask(_backgroundController->ChangeOnBackGroundIndex(palette));
}

DailyRaceController::SpritePtr DailyRaceController::OfTown(const std::vector<SpritePtr>& sprites) const {
  // `NewYork` is the first sprite. A town outside the list gets a null sprite instead of an
  // invalid index.
  const int index = static_cast<int>(GetCurrentDailyRace().TownType) - static_cast<int>(TownType::NewYork);
  return index >= 0 && index < std::ssize(sprites) ? sprites[index] : nullptr;
}

}  // namespace game
