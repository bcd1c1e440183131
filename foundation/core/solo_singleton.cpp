/*
 * Finds or makes the object that carries a manager; a new one starts under the kept root and needs
 * no further call.
 */
#include "foundation/core/solo_singleton.h"

namespace Varnex::Extend::detail {

engine::SceneObject& ManagerObject(const std::string& name) {
  engine::Log::Info("Instance Name: {}", name);
  engine::SceneObject* found = engine::Scenes::FindObject(name);
  if (!found) return engine::Scenes::KeptRoot().AddChild(name);
  engine::Scenes::KeepAcrossLoads(*found);
  return *found;
}

}  // namespace Varnex::Extend::detail
