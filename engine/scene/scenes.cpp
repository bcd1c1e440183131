/*
 * Queues scene loads and carries them out at a frame's end. `Request` checks the scene and appends
 * to `pending`; `FinishLoads` takes loads from the front, and `Activate` destroys the old roots
 * when replacing, adds a new one and builds it. Unloads go through the graveyard, and their
 * promises wait for `FinishUnloads`. All of it shares one `State` per engine, whose `loaded` list
 * is never left empty.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/graveyard.h"

namespace engine {
namespace {

struct PendingLoad {
  int index;
  LoadMode mode;
  std::uint64_t firstFrame;
  std::shared_ptr<SceneLoad> load;
};

}  // namespace

struct Scenes::State {
  // There is a root even before the first load, so `ActiveRoot` can take the front without a
  // check.
  State() { loaded.push_back(NewRoot("Empty", 0)); }

  std::shared_ptr<SceneLoad> Request(int index, LoadMode mode, std::uint64_t firstFrame) {
    if (index < 0 || index >= std::ssize(list)) {
      Log::Error("There is no scene with the index {}", index);
      return nullptr;
    }
    return pending.emplace_back(PendingLoad{index, mode, firstFrame, std::make_shared<SceneLoad>()}).load;
  }

  std::shared_ptr<SceneLoad> Request(std::string_view name, LoadMode mode, std::uint64_t firstFrame) {
    if (const int index = IndexOf(name); index >= 0) return Request(index, mode, firstFrame);
    Log::Error("There is no scene named \"{}\"", name);
    return nullptr;
  }

  /// Moves the roots of destroyed scenes to the graveyard.
  void DropDestroyed() {
    for (auto& root : loaded) {
      // `DestroyNow` leaves a parentless root in this list, dead. Moving it out leaves a null,
      // which the erase below removes.
      if (!root->alive()) PerEngine<Graveyard>().Keep(std::move(root));
    }
    std::erase(loaded, nullptr);
  }

  std::vector<Template> list;
  /// The active scene comes first.
  std::vector<std::unique_ptr<SceneObject>> loaded;
  std::unique_ptr<SceneObject> kept = NewRoot("Kept", -1);
  std::vector<PendingLoad> pending;
  /// Settled once the frame's dead objects are buried.
  std::vector<Promise<>> unloads;
};

std::unique_ptr<SceneObject> Scenes::NewRoot(std::string name, int index) {
  std::unique_ptr<SceneObject> root(new SceneObject(std::move(name), nullptr));
  root->_sceneIndex = index;
  return root;
}

int Scenes::Register(Template scene) {
  auto& list = PerEngine<State>().list;
  list.push_back(std::move(scene));
  return static_cast<int>(list.size()) - 1;
}

std::vector<std::string> Scenes::Names() {
  std::vector<std::string> names;
  for (const Template& scene : PerEngine<State>().list) names.push_back(scene.name);
  return names;
}

int Scenes::IndexOf(std::string_view name) {
  const auto& list = PerEngine<State>().list;
  const auto found = std::ranges::find(list, name, &Template::name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void Scenes::Load(int index, LoadMode mode) { PerEngine<State>().Request(index, mode, 0); }
void Scenes::Load(std::string_view name, LoadMode mode) { PerEngine<State>().Request(name, mode, 0); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index, LoadMode mode) {
  return PerEngine<State>().Request(index, mode, Time::frame() + 1);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
  return PerEngine<State>().Request(name, mode, Time::frame() + 1);
}

void Scenes::Unload(std::string_view name) {
  for (const auto& root : PerEngine<State>().loaded) {
    // Compared by address, so an additive copy of the active scene can still be unloaded by the
    // name they share.
    if (root->name() == name && root.get() != &ActiveRoot()) root->Destroy();
  }
}

Promise<> Scenes::UnloadAsync(std::string_view name) {
  State& state = PerEngine<State>();
  const bool loaded = std::ranges::any_of(state.loaded, [&](const auto& root) {
    // An unloaded root stays listed, dead, until the next load drops it, and must not count as
    // loaded.
    return root->alive() && root->name() == name && root.get() != &ActiveRoot();
  });
  if (!loaded) {
    return Promise<>::Rejected(
        Error(fmt::format("No scene named \"{}\" is loaded on top of the active one", name)));
  }
  Unload(name);
  return state.unloads.emplace_back();
}

void Scenes::FinishUnloads() {
  // The list is emptied first, so an unload requested while these resolve waits for the next call.
  for (const Promise<>& unload : std::exchange(PerEngine<State>().unloads, {})) unload.Resolve();
}

SceneObject& Scenes::ActiveRoot() { return *PerEngine<State>().loaded.front(); }
SceneObject& Scenes::KeptRoot() { return *PerEngine<State>().kept; }

std::vector<Ref<SceneObject>> Scenes::Roots() {
  std::vector<Ref<SceneObject>> roots;
  for (const auto& root : PerEngine<State>().loaded) {
    if (root->alive()) roots.emplace_back(*root);
  }
  if (KeptRoot().alive()) roots.emplace_back(KeptRoot());
  return roots;
}

SceneObject* Scenes::FindObject(std::string_view name, Inactive inactive) {
  for (const auto& root : Roots()) {
    // The search starts at the root's children, so a root itself is never the result.
    if (SceneObject* found = root->FindDescendant(name, inactive)) return found;
  }
  return nullptr;
}

void Scenes::FinishLoads() {
  State& state = PerEngine<State>();
  // A load that a waking scene asks for is left to the next frame.
  for (std::size_t count = state.pending.size(); count > 0; --count) {
    // A copy, as the entry is erased before the scene is activated, and waking hooks may add to
    // `pending`.
    const PendingLoad next = state.pending.front();
    // Leaving the loop keeps the order: a load that waits holds back those behind it. One asked
    // for with `LoadAsync` in frame 10 has 11 here, so it waits out frame 10.
    if (Time::frame() < next.firstFrame) break;
    next.load->progress = SceneLoad::kReady;
    if (!next.load->allowActivation) break;
    state.pending.erase(state.pending.begin());
    Guarded("a scene load", [&] { Activate(next.index, next.mode); });
    next.load->progress = 1;
    next.load->done = true;
    Guarded("the end of a scene load", [&] { next.load->OnCompleted.Invoke(); });
    next.load->OnCompleted.Clear();
  }
}

void Scenes::Activate(int index, LoadMode mode) {
  State& state = PerEngine<State>();
  // Copied, since building the scene may register others and move the list's elements.
  const Template scene = state.list[index];
  if (mode == LoadMode::Replace) {
    for (const auto& root : state.loaded) root->DestroyNow();
  }
  // Added before the dead are dropped, so `loaded` is not empty in between. When replacing, the
  // drop brings the new root to the front, which makes it the active one before its hooks run.
  SceneObject& root = *state.loaded.emplace_back(NewRoot(scene.name, index));
  state.DropDestroyed();
  root.Build(scene.build);
}

void Scenes::DestroyAll() {
  State& state = PerEngine<State>();
  // The trees are retired before any root is replaced, so the last hooks run with the old roots
  // still in place.
  for (const auto& root : state.loaded) root->DestroyNow();
  state.kept->DestroyNow();
  // The trees are freed now, while the systems that their components belong to are still there.
  for (auto& root : state.loaded) PerEngine<Graveyard>().Keep(std::exchange(root, NewRoot("Empty", 0)));
  PerEngine<Graveyard>().Keep(std::exchange(state.kept, NewRoot("Kept", -1)));
}

}  // namespace engine
