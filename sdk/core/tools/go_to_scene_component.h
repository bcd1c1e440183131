#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace Velkor::Services::DevTools::SceneNavigation::Scenix {

/// Makes its object a button that loads a scene.
class GoToSceneComponent final : public engine::Behaviour {
 public:
  // Set by the scene.
  std::string TargetSceneName;

 private:
  void OnFirstFrame() override;
  void GoToScene();
};

}  // namespace Velkor::Services::DevTools::SceneNavigation::Scenix
