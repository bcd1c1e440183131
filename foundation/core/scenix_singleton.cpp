/*
 * Settles which scene object carries a singleton: one that was found is adopted and, where needed,
 * kept across loads, while a missing one gets a new object under the kept root.
 */
#include "foundation/core/scenix_singleton.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace foundation::detail {

void AdoptSingleton(engine::SceneObject& firstFound, std::size_t countFound) {
  // The caller has stored the first one already, so it stays in use, but it is not kept across
  // loads.
  if (countFound > 1) {
    return engine::Log::Error(
        "[ScenixSingleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopenning the scene might fix it.");
  }
  const engine::SceneObject* parent = firstFound.parent();
  // A parent without a parent of its own counts as the top, so deeper objects stay where they are.
  const bool atTopOfScene = parent && !parent->parent();
  if (atTopOfScene && parent != &engine::Scenes::KeptRoot()) engine::Scenes::KeepAcrossLoads(firstFound);
  engine::Log::Info("[ScenixSingleton] Using instance already created: {}", firstFound.name());
}

engine::SceneObject& NewSingletonObject(const std::type_info& type) {
  const std::string typeName = engine::FullTypeName(type);
  engine::SceneObject& object = engine::Scenes::KeptRoot().AddChild("~" + typeName);
  engine::Log::Info(
      "[ScenixSingleton] An instance of {} is needed in the scene, so '{}' was created with KeepAcrossLoads.",
      typeName, object.name());
  return object;
}

}  // namespace foundation::detail
