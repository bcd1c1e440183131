#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

/// A zip-line. Runners find it on the collider that they reach for, or above it.
class TyrolienneBehaviour final : public engine::Component {
 public:
  // Set by the scene.
  /// Where a ride starts, and where it ends.
  std::vector<engine::Ref<engine::SceneObject>> _transforms;

  const std::vector<engine::Ref<engine::SceneObject>>& GetTransfs() const { return _transforms; }
};

}  // namespace game
