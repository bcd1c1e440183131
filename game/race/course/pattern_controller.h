#pragma once

#include <vector>

#include "game/race/course/pattern_behaviour.h"

namespace game {

struct Stage {
  /// Three of the normal patterns, in order; with none, they are drawn at random.
  std::vector<int> PatternIndex;
};

/// Builds the course of a stage out of patterns, and puts the finish at its end.
class PatternController final : public engine::Component {
 public:
  /// The first stages have one pattern each, and no bots.
  static constexpr int kTutorialStages = 2;
  static constexpr int kPatternsPerStage = 3;

  /// Null before `Init`.
  static PatternController* Instance();

  // Set by the scene.
  /// Every stage uses this entry of the list.
  bool _debugStage = false;
  int _stageIndexToDebug = 0;
  /// Every course is this pattern three times.
  bool _debugPattern = false;
  int _patternIndexToDebug = 0;
  std::vector<engine::Template> _tutoPattern, _listPattern;
  /// Later stages repeat the last entry, mirrored on every other pass through the list.
  std::vector<Stage> _listStages;
  engine::Ref<engine::SceneObject> _initSpawnPoint, _endPatternTransf;
  engine::Ref<engine::SceneObject> _normalParentTransf, _dailyParentTransf;

  void Init(int currentStage);
  /// Keeps the course when it is that stage's already.
  void SpawnStage(int currentStage);
  void DestroyAllPattern();

  const Patterns& GetPatternSpawneds() const { return _currentPatternSpawned; }
  PatternBehaviour& GetCurrentPatternSpawned(int index) const { return *_currentPatternSpawned.at(index); }

  /// The length of the race.
  float GetEndGameZPosition() const { return _endGameZPosition; }
  /// Moves the finish to (0, 0, the point's z).
  void SetEndGameZPosition(engine::Vec3 point) { PlaceFinish({0, 0, point.z}); }
  /// At its height too, since the ground after the line moves with the finish.
  void PlaceFinishAtCourseEnd() { PlaceFinish(CourseEnd()); }
  void ClickOnDailyRace() { SetEndGameZPosition(CourseEnd()); }
  void NextPattern(int /*playerIndex*/, int /*currentPattern*/) {}

 private:
  void Append(const engine::Template& pattern);
  int ChoosePattern(const Stage& stage, int position);
  void RefillUnused();
  void Mirror();
  engine::Vec3 CourseEnd() const;
  void PlaceFinish(engine::Vec3 position);

  Patterns _currentPatternSpawned;
  /// No pattern is drawn again before all the others have been.
  std::vector<int> _listPatternUnused;
  int _currentStageIndex = -1;
  float _endGameZPosition = 0;
};

}  // namespace game
