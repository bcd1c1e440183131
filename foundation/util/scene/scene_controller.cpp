/*
 * Loads a scene on top of those already there and promises its first object. An unknown name
 * throws before any loading starts. On completion the latest root with the scene's index is found,
 * its first child is moved into position, the children change parent if a merge was asked for, and
 * the controller is started last.
 */
#include "foundation/util/scene/scene_controller.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace Velkor::Tools::Scenix {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Scenes;

/// A scene may be loaded more than once; the latest comes last.
Ref<SceneObject> LatestRootOf(int sceneIndex) {
  Ref<SceneObject> latest;
  for (const auto& root : Scenes::Roots()) {
    if (root->sceneIndex() == sceneIndex) latest = root;
  }
  return latest;
}

Ref<SceneObject> PutInPlace(Ref<SceneObject> root, engine::Vec3 position, Ref<SceneObject> mergeInto) {
  if (!root || root->childCount() == 0) return nullptr;
  const Ref first = root->Child(0);
  first->transform().SetPosition(position);
  if (mergeInto) {
    // `first` already has its position, and keeping the world pose preserves it under the new
    // parent.
    for (const auto& object : root->Children()) object->SetParent(*mergeInto, engine::Keep::WorldPose);
    root->Destroy();
  }
  if (auto* controller = first->Get<ASceneController>()) {
    engine::Guarded("a loaded scene's start", [controller] { controller->InitScene(); });
  }
  return first;
}

}  // namespace

ASceneController::FirstObject ASceneController::LoadSceneAsync(std::string_view sceneName,
                                                               engine::Vec3 position, bool mergeScene) {
  const int index = Scenes::IndexOf(sceneName);
  if (index < 0) throw std::invalid_argument(fmt::format("There is no scene named \"{}\"", sceneName));
  // Taken before the load, as another scene may be active by the time it completes.
  const Ref<SceneObject> mergeInto = mergeScene ? &Scenes::ActiveRoot() : nullptr;
  const FirstObject loaded;
  Scenes::LoadAsync(index, engine::LoadMode::Additive)->OnCompleted.Add([=] {
    loaded.Resolve(PutInPlace(LatestRootOf(index), position, mergeInto));
  });
  return loaded;
}

}  // namespace Velkor::Tools::Scenix
