#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/promise.h"

namespace engine {

enum class LoadMode { Replace, Additive };

/// A scene on its way. Loads finish at a frame's end, in the order they were asked for.
struct SceneLoad {
  /// While false, the load waits with its progress at `kReady`.
  bool allowActivation = true;
  float progress = 0;
  bool done = false;
  Event<> OnCompleted;

  static constexpr float kReady = 0.9f;
};

/// The scene list and the scenes that are loaded. A scene is a template whose root has no parent.
class Scenes {
 public:
  /// Appends to the scene list, and returns the new scene's index.
  static int Register(Template scene);
  static std::vector<std::string> Names();
  /// -1 when there is none.
  static int IndexOf(std::string_view name);

  /// At this frame's end. An unknown scene is logged as an error, and nothing changes.
  static void Load(int index, LoadMode mode = LoadMode::Replace);
  static void Load(std::string_view name, LoadMode mode = LoadMode::Replace);
  /// From the next frame's end on. Null for an unknown scene, which is logged.
  static std::shared_ptr<SceneLoad> LoadAsync(int index, LoadMode mode = LoadMode::Replace);
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Replace);
  /// Destroys a scene that was loaded additively, at this frame's end.
  static void Unload(std::string_view name);
  /// The same, resolving once the scene is gone; rejected at once when no scene of that name is loaded on top
  /// of the active one.
  static Promise<> UnloadAsync(std::string_view name);

  /// The root of the scene that last replaced the others; an empty scene before the first load.
  static SceneObject& ActiveRoot();
  static int activeIndex() { return ActiveRoot().sceneIndex(); }
  /// The parent of the objects that are kept across loads.
  static SceneObject& KeptRoot();
  static void KeepAcrossLoads(SceneObject& object) { object.SetParent(KeptRoot(), Keep::WorldPose); }
  /// Of every loaded scene, then `KeptRoot`.
  static std::vector<Ref<SceneObject>> Roots();

  static SceneObject* FindObject(std::string_view name, Inactive inactive = Inactive::Skip);

  template <class T>
  static T* Find(Inactive inactive = Inactive::Skip) {
    for (const auto& root : Roots()) {
      if (T* found = root->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const auto& root : Roots()) root->Collect(found, inactive);
    return found;
  }

 private:
  friend class Engine;
  struct State;

  static std::unique_ptr<SceneObject> NewRoot(std::string name, int index);
  static void FinishLoads();
  static void FinishUnloads();
  static void Activate(int index, LoadMode mode);
  static void DestroyAll();
};

}  // namespace engine
