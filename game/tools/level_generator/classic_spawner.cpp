/*
 * Chains patterns by remembering the end point of the last one that had any, and keeps a list of
 * what it placed so that all can be despawned together.
 */
#include "game/tools/level_generator/classic_spawner.h"

#include "game/tools/level_generator/level_generator_behaviour.h"

namespace Velkor::Services::GameTools::LevelGenerator {

PatternDescriptor& ClassicSpawner::SpawnPattern(const Pattern& pattern) {
  const engine::Vec3 position = previousEnd ? previousEnd->transform().position() : engine::Vec3(0);
  const engine::Quat rotation = previousEnd ? previousEnd->transform().rotation() : engine::kNoRotation;
  auto& spawned =
      levelGeneratorInstance->object().Instantiate(pattern, position, rotation).Require<PatternDescriptor>();
  currentPatternList.emplace_back(spawned);
  // A pattern without an end point leaves the old one in force, so its successor starts at the
  // same place.
  if (spawned.EndPoint()) previousEnd = spawned.EndPoint();
  spawned.AfterSpawn();
  return spawned;
}

void ClassicSpawner::DespawnAll() {
  // The list is emptied before the callbacks run, and references that have gone null are skipped.
  // `previousEnd` is kept, so the caller must reset it.
  for (const auto& pattern : std::exchange(currentPatternList, {})) {
    if (pattern) pattern->BeforeDespawn();
  }
}

}  // namespace Velkor::Services::GameTools::LevelGenerator
