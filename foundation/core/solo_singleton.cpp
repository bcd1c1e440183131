#include "foundation/core/solo_singleton.h"

namespace Varnex::Extend::detail {

engine::SceneObject& ManagerObject(const std::string& name) {
  engine::Log::Info("Instance Name: {}", name);
  engine::SceneObject* found = engine::Scenes::FindObject(name);
  if (!found) return engine::Scenes::KeptRoot().AddChild(name);
  engine::Scenes::KeepAcrossLoads(*found);
  return *found;
}

std::string WithoutManager(std::string name) {
  constexpr std::string_view kWord = "Manager";
  for (auto at = name.find(kWord); at != std::string::npos; at = name.find(kWord, at)) {
    name.erase(at, kWord.size());
  }
  return name;
}

}  // namespace Varnex::Extend::detail
