#include "engine/scene/graveyard.h"

namespace engine {

void Graveyard::Bury() {
  // The hooks of the dying may doom others.
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    for (const auto& component : std::exchange(_doomedComponents, {})) {
      if (component) component->object().Remove(*component);
    }
    for (const auto& object : std::exchange(_doomedObjects, {})) {
      if (object) object->DestroyNow();
    }
  }
  std::exchange(_remains, {});
}

}  // namespace engine
