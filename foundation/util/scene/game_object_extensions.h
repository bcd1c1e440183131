#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/widget.h"
#include "foundation/core/hidden_object.h"

namespace Velkor::Tools::Extensions {

/// Questions and switches that are safe on an object that is missing or destroyed.
class GameObjectExtensions {
 public:
  static std::vector<engine::Ref<engine::SceneObject>> GetChildren(const engine::SceneObject& go) {
    return go.Children();
  }

  static bool IsDestroyed(engine::Ref<engine::SceneObject> go) { return !go; }

  static void SetActiveIfNeeded(engine::Ref<engine::SceneObject> go, bool active) {
    if (go) go->SetActive(active);
  }

  /// Whether it exists, and is not a `HiddenObject`.
  static bool isSceneObject(engine::Ref<engine::SceneObject> go) {
    return go && !go->Get<foundation::HiddenObject>();
  }

  /// Null for an object that is no widget.
  static engine::ui::Widget* GetRectTransform(const engine::SceneObject& go) {
    return go.Get<engine::ui::Widget>();
  }
};

class GameObjectUtils {
 public:
  template <class T>
  static bool HasComponent(const engine::SceneObject& obj) {
    return obj.Get<T>() != nullptr;
  }
  template <class T>
  static bool HasComponent(const engine::Component& obj) {
    return HasComponent<T>(obj.object());
  }
};

class TavimoExtensions {
 public:
  static std::vector<engine::Ref<engine::SceneObject>> GetChildren(const engine::Transform& t) {
    return t.object().Children();
  }
};

}  // namespace Velkor::Tools::Extensions
