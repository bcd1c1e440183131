#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/tasks/promise.h"

namespace Velkor::Tools::Scenix {

/// A scene, by its name.
struct SceneField {
  std::string sceneName;

  operator std::string_view() const { return sceneName; }
};

/// Marks a type that an authoring tool edits in a way of its own.
struct CustomEditor {};

/// The component on the first object of a scene that is loaded on top of another.
class ASceneController : public engine::Behaviour {
 public:
  using FirstObject = engine::Promise<engine::Ref<engine::SceneObject>>;

  /// Resolves with the scene's first object, moved to `position`; with none for an empty scene. `mergeScene`
  /// hands its objects to the scene that is active now. Throws at once for an unknown scene.
  static FirstObject LoadSceneAsync(std::string_view sceneName, engine::Vec3 position, bool mergeScene);
  static FirstObject LoadSceneAsync(std::string_view sceneName, bool mergeScene) {
    return LoadSceneAsync(sceneName, engine::Vec3(0), mergeScene);
  }

  /// Called once the scene is in place.
  virtual void InitScene() = 0;
};

}  // namespace Velkor::Tools::Scenix
