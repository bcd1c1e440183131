#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/daily/daily_race.h"

namespace engine {
class Animator;
struct Sprite;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine::ui

namespace game {

class BackgroundController;
class BanniereBehaviour;
class GameController;
class PatternBehaviour;
class PatternController;
class PlayerController;
class SubChestRoomController;
class UiController;

/// Runs the daily race: picks the day's town by the trusted clock, takes the game in and out of daily mode,
/// scores each try and pays its rewards. An A/B test decides whether tries add up in points or the best
/// percentage counts.
class DailyRaceController final : public engine::Behaviour {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  template <class T>
  using PerSlot = std::array<T, DailyRace::kRewardSlots>;
  template <class T>
  using PerBand = std::array<T, DailyRace::kPointsOfTry.size()>;
  using SpritePtr = std::shared_ptr<engine::Sprite>;

  /// The daily race opens at this saved stage.
  static constexpr int kFirstStage = 4;

  /// Null, and logged, before `Init`.
  static DailyRaceController* Instance();

  // Set by the scene.
  Ref<GameController> _gameController;
  Ref<UiController> _uiController;
  Ref<PatternController> _patternController;
  Ref<PlayerController> _playerController;
  Ref<BackgroundController> _backgroundController;
  Ref<SubChestRoomController> _subChestRoomController;
  Ref<engine::SceneObject> _initSpawnPoint, _dailyParentTransf;

  /// The rotation, in day order.
  std::vector<DailyRace> _listDailyRaces;
  /// What a slot pays when its item is owned.
  PerSlot<int> _coinReward{};
  float _endAnimSpeed = 1;
  /// Each in the order of the towns in `TownType`.
  std::vector<SpritePtr> _logoTowns, _flagTowns, _flagTownsIngame;
  SpritePtr _coinSprite;

  Ref<engine::ui::Button> _dailyRaceButton;
  Ref<engine::ui::Label> _textRemainingTimeMain;
  Ref<engine::ui::Image> _imgFlagDailyRace, _imgFlagDailyRaceInGame;
  /// Scoring by percentage. "Main" is the menu; the others are on the end panel.
  Ref<engine::ui::Label> _textBestScore, _textFasterThanWithout, _textFasterThanMainWithout;
  Ref<engine::ui::Slider> _sliderProgress, _sliderBestProgress;
  /// Scoring by points.
  PerBand<Ref<engine::ui::Label>> _textFasterThanWith;
  PerBand<Ref<engine::SceneObject>> _goFasterThanWith;
  Ref<engine::ui::Image> _imgSliderWith, _imgSliderMainWith;
  /// The rewards.
  PerSlot<Ref<engine::ui::Image>> _imgCheckmark, _imgMainCheckmark;
  PerSlot<Ref<engine::SceneObject>> _coinRewardTextGo, _coinRewardMainTextGo;
  PerSlot<Ref<engine::Animator>> _previewAnimator;

  void Init();
  /// Enters daily mode, or leaves it, with its scenery and its music.
  void ClickOnDailyRaces();
  bool IsChangingScenery() const { return _transition.running(); }
  /// Goes on to the clock's day, as soon as no daily race is under way.
  void ReSetup();
  /// Midnight has passed, and `ReSetup` has yet to follow.
  bool IsDayOver() const;

  bool CanRace() const { return GetCurrentDailyRace().CanPlay; }
  /// Not saved by itself, so that quitting during a race gives the try back.
  void SetCanRace(bool canRace) { GetCurrentDailyRace().SetCanPlay(canRace); }
  bool WithPoint() const { return _withPoint; }

  DailyRace& GetCurrentDailyRace() { return _listDailyRaces.at(_currentDailyRaceIndex); }
  const DailyRace& GetCurrentDailyRace() const { return _listDailyRaces.at(_currentDailyRaceIndex); }
  int GetCurrentDailyRaceIndex() const { return _currentDailyRaceIndex; }
  /// Empty until the clock is ready.
  Ref<PatternBehaviour> GetDailyPatternBehaviour() const { return _currentDailyPatternBehaviour; }
  const auto& GetShopitemByIndex(int slot) const { return GetCurrentDailyRace().ShopItems.at(slot); }
  SpritePtr GetCurrentLogo() const { return OfTown(_logoTowns); }

  // A try and its rewards: daily_race_controller_results.cpp.
  void Play();
  void FinishRace();
  /// Opens the shop on the item that was won, if one was.
  void ReturnToMenu();
  void NoThanks();

  // The banners: daily_race_controller_banners.cpp.
  std::vector<Ref<BanniereBehaviour>>& GetBanniereBehaviours() { return _bannieres; }
  void DisplayItemRender(BanniereBehaviour& banner);
  void StopItemRender(BanniereBehaviour& banner);

  // For debugging.
  void ChangeInRunTimeNewDailyRace(int newIndex);
  void switchABTest() { _withPoint = !_withPoint; }
  void CheckSave() const { GetCurrentDailyRace().CheckSave(); }

 private:
  void ChooseScoring();
  engine::Task WaitForClock();
  engine::Task CountDown();
  engine::Task WaitTillNewGame();
  void SpawnDailyRace(int dayIndex);
  void ChangeScenery(int palette);
  SpritePtr OfTown(const std::vector<SpritePtr>& sprites) const;

  void ShowProgress();
  void ShowCheckmarks(int count);
  int ScoreByPoints(float pourcent);
  int ScoreByPercentage(float pourcent);
  void PayReward(int slot);
  engine::Task FillBar(int paidBefore, float target);
  float bar() const;
  void SetBar(float value);
  void PlayUnlock(int slot);

  void StopBannerPreviews();
  void ShowDayOnBanners();

  std::vector<Ref<BanniereBehaviour>> _bannieres;
  int _currentDailyRaceIndex = 0;
  int _currentDayIndex = 0;
  Ref<PatternBehaviour> _currentDailyPatternBehaviour;
  DailyRace::ItemPtr _lastShopItemReward;
  double _startTimer = 0;
  bool _withPoint = false;
  bool _withNerf = false;
  bool _waitTillNewGame = false;
  engine::TaskHandle _transition;
  engine::TaskHandle _barAnimation;
};

}  // namespace game
