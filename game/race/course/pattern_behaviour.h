#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

/// The root of a stretch of course: it knows where chase bots may start, and where the next stretch begins.
class PatternBehaviour final : public engine::Component {
 public:
  using Points = std::vector<engine::Ref<engine::SceneObject>>;

  // Set by the scene.
  Points _playersSpawnPosition;
  engine::Ref<engine::SceneObject> _endPoint;

  engine::Vec3 GetEndPointPosition() const { return _endPoint->transform().position(); }
  const Points& GetPlayerSpawnTransform() const { return _playersSpawnPosition; }
  engine::Vec3 GetPlayerSpawnByIndex(int index) const {
    return _playersSpawnPosition.at(index)->transform().position();
  }
};

/// The stretches of a course, from its start.
using Patterns = std::vector<engine::Ref<PatternBehaviour>>;

}  // namespace game
