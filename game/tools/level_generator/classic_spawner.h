#pragma once

#include "game/tools/level_generator/pattern_assets.h"

namespace Velkor::Services::GameTools::LevelGenerator {

/// Places each pattern at the end of the one before, and facing as that end does.
class ClassicSpawner final : public PatternSpawner {
 public:
  PatternDescriptor& SpawnPattern(const Pattern& pattern) override;
  void DespawnAll() override;
  /// With none, the next pattern starts at the origin.
  void SetPreviousEndTransform(engine::Ref<engine::SceneObject> transform) { previousEnd = transform; }

 private:
  engine::Ref<engine::SceneObject> previousEnd;
};

}  // namespace Velkor::Services::GameTools::LevelGenerator
