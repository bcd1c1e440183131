/*
 * Keeps one list of all runners, the player first, and places, steps and ranks them through it.
 * `Init` builds the list and has to come before the other calls; `Reset` reuses it. The current
 * stage decides between a tutorial, with the bot groups hidden and the player always first, and a
 * full race. `Play` starts the runners, the two updates then drive them, and the ranking is
 * refreshed about three times a second. The finish line forces one more ranking, so that the
 * result is current.
 */
#include "game/race/player_controller.h"

#include <span>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/util/collections/list_extension.h"
#include "foundation/util/scene/static_wait_for_seconds.h"
#include "game/flow/exit_game_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/rank_suffix.h"
#include "game/race/course/pattern_controller.h"
#include "game/race/name_controller.h"
#include "game/race/runner/player_behaviour.h"

namespace game {
namespace {

using engine::Time;
using engine::Vec3;
using Velkor::Tools::Extensions::ListExtension;

constexpr double kRankingInterval = 0.34;
/// Chase bots start on this many of the course's first patterns.
constexpr int kPatternsWithSpawns = 2;

// Skips the player, who stands first in both lists used with it. The list must not be empty.
auto Bots(const PlayerController::Runners& runners) { return std::span(runners).subspan(1); }

}  // namespace

void PlayerController::Init(const Patterns& patterns) {
  _nameController->Init();
  _patternSpawneds = patterns;
  _allPlayers = _playerBehaviours;
  _allPlayers.insert(_allPlayers.end(), _playerBehavioursChase.begin(), _playerBehavioursChase.end());
  ShowBotGroups(!InTutorial());

  player().Init(_raceSpawns.at(0)->transform().position(), false);
  // Hidden tutorial bots are still initialised, at the origin, so that a later `Reset` can place
  // them. `CourseSpawns` is avoided there because it reads two patterns, and a tutorial course
  // normally has one.
  const std::vector<Vec3> starts =
      InTutorial() ? std::vector<Vec3>(_allPlayers.size()) : DrawStarts(CourseSpawns());
  for (std::size_t i = 1; i < _allPlayers.size(); ++i) _allPlayers[i]->Init(starts[i], true);
  CheckPositions();
  if (!InTutorial()) SetIAName();
}

void PlayerController::Reset(const Patterns& patterns, bool dailyMode) {
  _patternSpawneds = patterns;
  StopAllTasks();
  // Stopping the tasks may have cut off `ExitGameCanShow` during its wait, which would leave this
  // false.
  _exitGameController->CanShow = true;
  ShowBotGroups(!InTutorial());

  player().Reset(_raceSpawns.at(0)->transform().position());
  if (InTutorial()) return CheckPositions();

  const std::vector<Vec3> starts = DrawStarts(CourseSpawns());
  for (std::size_t i = 1; i < _allPlayers.size(); ++i) _allPlayers[i]->Reset(starts[i]);
  CheckPositions();
  SetIAName();
  if (dailyMode) ReplacePlayer(true);
}

void PlayerController::ReplacePlayer(bool dailyRace) {
  if (!dailyRace) _patternController->PlaceFinishAtCourseEnd();
  // A daily race needs `SetDailyPattern` to have been called before.
  const std::vector<Vec3> starts =
      DrawStarts(dailyRace ? _dailyPattern->GetPlayerSpawnTransform() : CourseSpawns());
  player().SpawnAtPosition(starts[0]);
  // Not merely moved: one that fell before its first landing would respawn where the other course was.
  for (std::size_t i = _playerBehaviours.size(); i < _allPlayers.size(); ++i)
    _allPlayers[i]->Reset(starts[i]);
  SetActivePlayers(true);
}

PlayerBehaviour& PlayerController::player() const { return *_playerBehaviours.at(0); }

bool PlayerController::InTutorial() const {
  return _gameController->GetCurrentStage() < PatternController::kTutorialStages;
}

void PlayerController::ShowBotGroups(bool shown) {
  _raceEnemiesGo->SetActive(shown);
  _chasedEnemiesGo->SetActive(shown);
}

PatternBehaviour::Points PlayerController::CourseSpawns() const {
  PatternBehaviour::Points spawns;
  for (int i = 0; i < kPatternsWithSpawns; ++i)
    std::ranges::copy(_patternSpawneds.at(i)->GetPlayerSpawnTransform(), std::back_inserter(spawns));
  return spawns;
}

// The result runs parallel to `_allPlayers`, so index i in one belongs to index i in the other.
// The spawns are shuffled as copies, which leaves the scene's lists in order. `at` throws when
// there are fewer points than bots.
std::vector<Vec3> PlayerController::DrawStarts(const PatternBehaviour::Points& chaseSpawns) const {
  std::vector<Vec3> starts{_raceSpawns.at(0)->transform().position()};
  const auto draw = [&](PatternBehaviour::Points spawns, std::size_t count) {
    ListExtension::Shuffle(spawns);
    for (std::size_t i = 0; i < count; ++i) starts.push_back(spawns.at(i)->transform().position());
  };
  draw({_raceSpawns.begin() + 1, _raceSpawns.end()}, Bots(_playerBehaviours).size());
  draw(chaseSpawns, _playerBehavioursChase.size());
  return starts;
}

void PlayerController::BeforePlay() { player().BeforePlay(); }

void PlayerController::Play() {
  _timer = Time::now();
  for (const auto& runner : _allPlayers) runner->Play();
}

void PlayerController::ApplyNerf() {
  for (const auto& bot : Bots(_allPlayers)) bot->ApplyNerf(true);
}

void PlayerController::PlayersUpdate() {
  for (const auto& runner : _allPlayers) runner->UpdatePlayer();
  if (Time::now() > _timer + kRankingInterval) CheckPositions();
}

void PlayerController::PlayersFixedUpdate() {
  for (const auto& runner : _allPlayers) {
    // Runners that are not running get no physics step, though `PlayersUpdate` still gives them
    // their frames.
    if (runner->running()) runner->FixedUpdatePlayer();
  }
}

void PlayerController::CheckPositions() {
  _timer = Time::now();
  if (InTutorial()) {
    player().SetPlace(1);
    player().SetCourroneFalseTuto();
  } else {
    Rank();
  }
  const int place = player().GetPlace();
  _textPlayerRank->SetText(std::to_string(place) + RankSuffix(place));
  // The finish has to be placed before this, since its z is the divisor. With the finish at z 300,
  // a runner at 150 sets the slider to 0.5.
  _sliderPlayerZ->SetValue(player().GetZPosition() / _patternController->GetEndGameZPosition());
}

void PlayerController::Rank() {
  // Sorts a copy, because `_allPlayers` has to keep the player first and its order in line with
  // the starts. With the player at z 40 and bots at 55 and 40, the places are 2, 1 and 3.
  _playerOrderBy = _allPlayers;
  std::ranges::stable_sort(_playerOrderBy, std::greater(), &PlayerBehaviour::GetZPosition);
  for (int place = 1; const auto& runner : _playerOrderBy) runner->SetPlace(place++);
  for (const auto& bot : Bots(_allPlayers)) bot->SetSpeedBasedOnPlayerPosition(player().GetZPosition());
}

void PlayerController::PassFinishLine(PlayerBehaviour& runner) {
  _exitGameController->CanShow = false;
  StartTask(ExitGameCanShow());
  if (&runner != &player()) {
    StartTask(runner.EnemyWin());
    return;
  }

  // Ranks at once, as the last ranking may be up to a third of a second old and `EndGame` is given
  // the place. In the tutorial the place is simply 1.
  if (!InTutorial()) CheckPositions();
  StartTask(runner.Win());
  _gameController->EndGame(InTutorial() ? 1 : runner.GetPlace());
  // Only the race bots are ended here; the chase bots are left as they are.
  for (const auto& bot : Bots(_playerBehaviours)) bot->Death();
}

engine::Task PlayerController::ExitGameCanShow() {
  // The wait is unscaled, so slow motion does not lengthen it.
  co_await foundation::StaticWaitForSeconds::wfs2_unscaled;
  _exitGameController->CanShow = true;
}

void PlayerController::SetActivePlayers(bool active) {
  // Switches each bot's own object, apart from the two group objects that `ShowBotGroups` sets.
  for (const auto& bot : Bots(_allPlayers)) bot->object().SetActive(active);
}

void PlayerController::SwitchABTestControl() {
  _controlNormal = !_controlNormal;
  player().SetABControl(_controlNormal);
}

}  // namespace game
