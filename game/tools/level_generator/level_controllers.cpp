/*
 * Translates button presses into generator requests: a stage asks for a level index by index over
 * several frames, the endless mode asks by a growing score. Both rely on the spawner knowing where
 * to start, which is set on the first frame and after each despawn.
 */
#include "game/tools/level_generator/level_controllers.h"

#include "game/tools/level_generator/classic_spawner.h"
#include "game/tools/level_generator/stage_chooser.h"

namespace game {

void LevelController::DespawnAll() {
  generator->GetSpawner()->DespawnAll();
  // The spawner still remembers the end of a pattern that was just despawned, so the start must be
  // set anew.
  GoToBeginning();
}

void LevelController::GoToBeginning() const {
  generator->GetSpawner<LevelGenerator::ClassicSpawner>()->SetPreviousEndTransform(beginTransform);
}

engine::Task StageLevelController::SpawnLevel(int level) {
  const int length = generator->GetChooser<LevelGenerator::StageChooser>()->GetLevelLength(level);
  for (int index = 0; index < length; ++index) {
    generator->Spawn({{"level", level}, {"index", index}});
    co_await engine::NextFrame();
  }
}

void InfiniteLevelController::GenerateLevel() {
  constexpr int kScorePerPattern = 10;
  // The request carries the old score: starting from 0, the calls send 0, 10, 20.
  generator->Spawn({{"score", std::exchange(ScoreToSpawn, ScoreToSpawn + kScorePerPattern)}});
}

}  // namespace game
