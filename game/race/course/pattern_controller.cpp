/*
 * Chains patterns end to end: each is instantiated at the end point of the one before, and the
 * finish goes where the chain stops. The stage's entry decides whether they come from the tutorial
 * list, from fixed indices or from a pool of unused ones. `Init` fills that pool before it spawns
 * the first stage, because a random draw needs it.
 */
#include "game/race/course/pattern_controller.h"

#include <numeric>

#include "engine/core/engine.h"
#include "engine/core/random.h"

namespace game {

using engine::Ref;

PatternController* PatternController::Instance() { return engine::PerEngine<Ref<PatternController>>().get(); }

void PatternController::Init(int currentStage) {
  engine::PerEngine<Ref<PatternController>>() = this;
  RefillUnused();
  SpawnStage(currentStage);
}

void PatternController::SpawnStage(int currentStage) {
  if (currentStage == _currentStageIndex) return;
  _currentStageIndex = currentStage;
  DestroyAllPattern();

  const int entries = static_cast<int>(_listStages.size());
  const int entry = std::min(_debugStage ? _stageIndexToDebug : currentStage, entries - 1);
  if (entry < kTutorialStages && !_debugPattern) {
    Append(_tutoPattern.at(entry));
  } else {
    for (int i = 0; i < kPatternsPerStage; ++i)
      Append(_listPattern.at(ChoosePattern(_listStages.at(entry), i)));
    // Integer division counts the passes through the list. With 10 entries, stages 10 to 19 are
    // mirrored and 20 to 29 are not. The finish is placed afterwards, since mirroring can move the
    // end point.
    if (currentStage / entries % 2 == 1) Mirror();
  }
  PlaceFinishAtCourseEnd();
}

void PatternController::DestroyAllPattern() {
  // Emptying the list also sends `CourseEnd` back to the spawn point, where the next course has to
  // begin.
  for (const auto& pattern : std::exchange(_currentPatternSpawned, {})) pattern->object().Destroy();
}

void PatternController::Append(const engine::Template& pattern) {
  engine::SceneObject& root = _normalParentTransf->Instantiate(pattern, CourseEnd());
  _currentPatternSpawned.emplace_back(root.Require<PatternBehaviour>());
}

int PatternController::ChoosePattern(const Stage& stage, int position) {
  if (!stage.PatternIndex.empty())
    return _debugPattern ? _patternIndexToDebug : stage.PatternIndex.at(position);

  const int drawn = engine::Random::Range(0, static_cast<int>(_listPatternUnused.size()));
  if (_debugPattern) return _listPatternUnused.at(_patternIndexToDebug);
  const int pattern = _listPatternUnused.at(drawn);
  _listPatternUnused.erase(_listPatternUnused.begin() + drawn);
  // Refilled as soon as it runs out, so the next draw finds a full pool. The pattern just drawn is
  // in it again and may follow itself.
  if (_listPatternUnused.empty()) RefillUnused();
  return pattern;
}

void PatternController::RefillUnused() {
  _listPatternUnused.resize(_listPattern.size());
  std::iota(_listPatternUnused.begin(), _listPatternUnused.end(), 0);
}

void PatternController::Mirror() {
  for (const auto& pattern : _currentPatternSpawned) {
    engine::Transform& transform = pattern->transform();
    transform.SetLocalScale(transform.localScale() * engine::Vec3(-1, 1, 1));
  }
}

engine::Vec3 PatternController::CourseEnd() const {
  return _currentPatternSpawned.empty() ? _initSpawnPoint->transform().position()
                                        : _currentPatternSpawned.back()->GetEndPointPosition();
}

void PatternController::PlaceFinish(engine::Vec3 position) {
  _endPatternTransf->transform().SetPosition(position);
  _endGameZPosition = position.z;
}

}  // namespace game
