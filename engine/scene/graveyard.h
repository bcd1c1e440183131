#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// What is to be destroyed at the frame's end, and the memory of what was destroyed during the frame.
/// The engine's own.
class Graveyard {
 public:
  void Doom(SceneObject& object) { _doomedObjects.emplace_back(object); }
  void Doom(Component& component) { _doomedComponents.emplace_back(component); }
  void Keep(std::unique_ptr<Tracked> remains) { _remains.push_back(std::move(remains)); }

  void Bury();

 private:
  std::vector<Ref<SceneObject>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<std::unique_ptr<Tracked>> _remains;
};

}  // namespace engine
