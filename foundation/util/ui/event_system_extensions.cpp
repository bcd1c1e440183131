#include "foundation/util/ui/event_system_extensions.h"

#include "engine/host/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace Velkor::Tools::Extensions {

bool EventSystemExtensions::IsTouchOverUIObject() {
  using namespace engine::ui;
  if (!EventSystem::Current().enabled()) return true;
  return std::ranges::any_of(
      EventSystem::HitsAt(engine::Input::pointerPosition()),
      [](engine::Ref<engine::SceneObject> hit) { return hit->Get<Button>() || hit->Get<Image>(); });
}

}  // namespace Velkor::Tools::Extensions
