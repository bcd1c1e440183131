#pragma once

#include "game/tools/level_generator/level_generator_behaviour.h"

namespace game {

namespace LevelGenerator = Velkor::Services::GameTools::LevelGenerator;

/// The game's patterns are made and destroyed, never pooled.
class CustomPatternDescriptor final : public LevelGenerator::PatternDescriptor {
 public:
  void AfterSpawn() override { object().SetActive(true); }
  void BeforeDespawn() override { object().Destroy(); }
};

/// What the buttons of a level scene call. Its generator has a `ClassicSpawner`.
class LevelController : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<LevelGenerator::LevelGeneratorBehaviour> generator;
  engine::Ref<engine::SceneObject> beginTransform;

  virtual void GenerateLevel() = 0;
  /// The next pattern starts at `beginTransform` again.
  void DespawnAll();

 private:
  void OnFirstFrame() override { GoToBeginning(); }
  void GoToBeginning() const;
};

class StageLevelController final : public LevelController {
 public:
  int LevelToSpawn = 0;

  /// The whole level, one pattern a frame.
  void GenerateLevel() override { StartTask(SpawnLevel(LevelToSpawn)); }

 private:
  engine::Task SpawnLevel(int level);
};

class InfiniteLevelController final : public LevelController {
 public:
  /// Rises with each pattern, and is not reset by `DespawnAll`.
  int ScoreToSpawn = 0;

  void GenerateLevel() override;
};

class DebugLevelController final : public LevelController {
 public:
  void GenerateLevel() override { generator->Spawn(); }
};

}  // namespace game
