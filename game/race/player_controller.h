#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/race/course/pattern_behaviour.h"

namespace engine {
class Material;
}
namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace Velkor::Orvan::Shop {
class ShopItem;
}

namespace game {

class ExitGameController;
class GameController;
class NameController;
class PatternController;
class PlayerBehaviour;

/// Runs the runners of a race: places, dresses and starts them, gives them their frames and physics steps,
/// ranks them, and answers the finish line. Race bots start beside the player, chase bots along the course.
class PlayerController final : public engine::Behaviour {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  using Runners = std::vector<Ref<PlayerBehaviour>>;

  // Set by the scene.
  Ref<GameController> _gameController;
  Ref<PatternController> _patternController;
  Ref<NameController> _nameController;
  Ref<ExitGameController> _exitGameController;
  /// The player's runner, then the race bots; and a start for each, the player's first.
  Runners _playerBehaviours;
  PatternBehaviour::Points _raceSpawns;
  Runners _playerBehavioursChase;
  Ref<engine::SceneObject> _raceEnemiesGo, _chasedEnemiesGo;
  Ref<engine::ui::Label> _textPlayerRank;
  Ref<engine::ui::Slider> _sliderPlayerZ;
  /// The bots' two body colours.
  std::shared_ptr<engine::Material> _matPlayer1, _matPlayer2;

  void Init(const Patterns& patterns);
  /// Back at the menu, once the course is built.
  void Reset(const Patterns& patterns, bool dailyMode);
  void BeforePlay();
  void Play();
  /// Weakens the bots for this race. Call it after `Play`.
  void ApplyNerf();
  void PlayersUpdate();
  void PlayersFixedUpdate();
  /// Ranks the runners, holds back the bots that lead, and shows the player's place and progress.
  void CheckPositions();
  void PassFinishLine(PlayerBehaviour& runner);

  void SetDailyPattern(PatternBehaviour& pattern) { _dailyPattern = pattern; }
  /// Moves the chase bots onto the daily course or the normal one, and the player to the start.
  void ReplacePlayer(bool dailyRace);
  /// Shows or hides the bots.
  void SetActivePlayers(bool active);
  engine::SceneObject& GetChaseEnemiesGo() const { return *_chasedEnemiesGo; }
  void SwitchABTestControl();

  // Names and clothes: player_controller_outfits.cpp.
  void SetIAName();
  /// In what is selected in the shop.
  void EquipPlayer();
  /// The later the stage, the more of them wear random items.
  void EquipEnemies();
  void ResetAllSkin();

  PlayerBehaviour& player() const;
  /// The player's, the race bots, then the chase bots: the order in which they move, and in which ties rank.
  const Runners& runners() const { return _allPlayers; }

 private:
  using ItemPtr = std::shared_ptr<Velkor::Orvan::Shop::ShopItem>;

  bool InTutorial() const;
  void ShowBotGroups(bool shown);
  /// A start for each of `_allPlayers`, the bots' in a new order each time.
  std::vector<engine::Vec3> DrawStarts(const PatternBehaviour::Points& chaseSpawns) const;
  PatternBehaviour::Points CourseSpawns() const;
  void Rank();
  /// With no trail, the runner wears the bots' colours.
  void Dress(PlayerBehaviour& runner, const ItemPtr& skin, const ItemPtr& tag, const ItemPtr& trail) const;
  engine::Task ExitGameCanShow();

  Runners _allPlayers;
  Runners _playerOrderBy;
  Patterns _patternSpawneds;
  Ref<PatternBehaviour> _dailyPattern;
  bool _controlNormal = true;
  /// The game time of the last ranking.
  double _timer = 0;
};

}  // namespace game
