#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;

/// A recipe for a tree of objects: see `SceneObject::Instantiate`. `build` fills and wires the root it is
/// given while nothing in the tree is awake yet. A default one is no template, and tests false.
struct Template {
  /// Also the name of each instance's root.
  std::string name;
  std::function<void(SceneObject& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
