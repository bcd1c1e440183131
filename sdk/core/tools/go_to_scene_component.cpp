#include "sdk/core/tools/go_to_scene_component.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"

namespace Velkor::Services::DevTools::SceneNavigation::Scenix {

void GoToSceneComponent::OnFirstFrame() {
  auto* button = object().Get<engine::ui::Button>();
  if (!button) button = &object().Add<engine::ui::Button>();
  button->OnClick.Add(this, &GoToSceneComponent::GoToScene);
}

void GoToSceneComponent::GoToScene() { engine::Scenes::Load(TargetSceneName); }

}  // namespace Velkor::Services::DevTools::SceneNavigation::Scenix
