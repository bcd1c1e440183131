/*
 * Keeps a tree of objects consistent while the hooks of its components change it. Each object
 * caches whether it is active along with all above it; activation, a new parent and the end of a
 * build go through `RefreshActivity`, which settles the flags first and then refreshes the
 * components. Destruction retires the components, untracks the tree, and hands it to the
 * `Graveyard` unless it is a root, so pointers held further up the call stack last until `Bury`.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/type_name.h"
#include "engine/scene/graveyard.h"
#include "engine/scene/layers.h"

namespace engine {

SceneObject::SceneObject(std::string name, SceneObject* parent) : _name(std::move(name)), _parent(parent) {
  if (!parent) return;
  _layer = parent->_layer;
  _activeInHierarchy = parent->_activeInHierarchy;
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(fmt::format("There is no layer {}", layer));
  _layer = layer;
  return *this;
}

void SceneObject::SetLayerOfTree(int layer) {
  SetLayer(layer);
  for (const auto& child : _children) child->SetLayerOfTree(layer);
}

void SceneObject::SetActive(bool active) {
  if (active == _active) return;
  _active = active;
  RefreshActivity();
}

// The whole tree has its new flags before any hook runs, so a hook may use the objects below its own.
void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  UpdateActivityFlags(affected);
  // The objects that changed all went the same way as this one, so its flag speaks for every
  // affected component. It is read before a hook can change it.
  const bool deactivated = !_activeInHierarchy;
  for (Component* component : affected) {
    if (deactivated) component->DropTasks(false);
    component->Refresh();
  }
}

void SceneObject::UpdateActivityFlags(std::vector<Component*>& affected) {
  const bool active = _active && !_building && (!_parent || _parent->_activeInHierarchy);
  // Nothing below changes when this flag does not: a child that is itself switched off stays off
  // when its parent wakes, and so does its branch.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  for (const auto& component : _components) affected.push_back(component.get());
  for (const auto& child : _children) child->UpdateActivityFlags(affected);
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(*child);
  return children;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // Siblings may share a name: with two children "Panel", "Panel/Title" is looked for in the
    // second when the first has no "Title".
    if (SceneObject* found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name, Inactive inactive) const {
  for (const auto& child : _children) {
    if (!child->_active && inactive == Inactive::Skip) continue;
    if (child->_name == name) return child.get();
    if (SceneObject* found = child->FindDescendant(name, inactive)) return found;
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::siblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto self = Detach();
  auto& siblings = _parent->_children;
  // The object is already out of the list, so the count is one less: of three siblings, index 5
  // clamps to 2, the last place.
  siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->childCount()), std::move(self));
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
  if (&parent == _parent || _dying) return;
  // A root is in no parent's list to be moved from, and an object put under its own descendant
  // would form a cycle.
  if (!_parent || parent.IsWithin(*this)) {
    throw std::logic_error(fmt::format("\"{}\" cannot become a child of \"{}\"", _name, parent._name));
  }
  // Read while still in the old tree. Reading the position also makes the world matrix fresh; with
  // a stale one, `MarkMoved` below would stop at once and call no hooks.
  const Vec3 position = _transform.position();
  const Quat rotation = _transform.rotation();
  const Vec3 scale = _transform.scale();

  // `Detach` searches the old parent's list, so `_parent` may change only after it.
  parent._children.push_back(Detach());
  _parent = &parent;
  _transform.MarkMoved();
  if (keep == Keep::WorldPose) {
    _transform.SetPosition(position).SetRotation(rotation);
    const Vec3 parentScale = parent._transform.scale();
    // A world scale of 2 under a parent of 4 becomes 0.5. With a zero on any axis of the parent,
    // the local scale stays as it was.
    if (parentScale.x * parentScale.y * parentScale.z != 0) _transform.SetLocalScale(scale / parentScale);
  }
  _transform.SkipInterpolation();
  RefreshActivity();
}

int SceneObject::sceneIndex() const { return _parent ? _parent->sceneIndex() : _sceneIndex; }

std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = _parent->_children.begin() + siblingIndex();
  auto self = std::move(*place);
  _parent->_children.erase(place);
  return self;
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
  SceneObject& child = *_children.emplace_back(new SceneObject(std::move(name), this));
  child._transform.SetLocalPosition(localPosition);
  return child;
}

SceneObject& SceneObject::Instantiate(const Template& recipe) {
  if (!recipe)
    throw std::invalid_argument(fmt::format("There is no template to instantiate in \"{}\"", _name));
  SceneObject& instance = AddChild(recipe.name);
  instance.Build(recipe.build);
  return instance;
}

SceneObject& SceneObject::Instantiate(const Template& recipe, Vec3 position, Quat rotation) {
  // The wrapper below would make an empty recipe test true, so the other overload is left to
  // throw.
  if (!recipe) return Instantiate(recipe);
  const auto buildAndPlace = [&](SceneObject& root) {
    recipe.build(root);
    root._transform.SetPosition(position).SetRotation(rotation);
  };
  return Instantiate({recipe.name, buildAndPlace});
}

void SceneObject::Build(const std::function<void(SceneObject&)>& build) {
  _building = true;
  // Set without a refresh, as the new root has no components yet. Children added by `build` copy
  // the false flag.
  _activeInHierarchy = false;
  try {
    build(*this);
  } catch (...) {
    DestroyNow();
    throw;
  }
  _building = false;
  RefreshActivity();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  attached._object = this;
  attached.Refresh();
  return attached;
}

void SceneObject::Remove(Component& component) {
  component.Retire();
  component.Untrack();
  // Looked up only now, since hooks run by `Retire` may add components and so move the list's
  // elements.
  const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
  PerEngine<Graveyard>().Keep(std::move(*place));
  _components.erase(place);
}

void SceneObject::Destroy() { PerEngine<Graveyard>().Doom(*this); }

void SceneObject::DestroyNow() {
  if (_dying) return;
  _dying = true;
  // A dying component's hooks may still add others to the tree.
  for (bool retiring = true; retiring;) {
    // Each pass retires what the last one's hooks added: when A's hook adds B, the second pass
    // retires B and the third finds nothing.
    std::vector<Component*> components;
    CollectComponents(components);
    std::erase_if(components, [](const Component* component) { return component->_retired; });
    for (Component* component : components) component->Retire();
    retiring = !components.empty();
  }
  UntrackTree();
  // A root stays with `Scenes`, which gives it to the graveyard itself.
  if (_parent) PerEngine<Graveyard>().Keep(Detach());
}

void SceneObject::CollectComponents(std::vector<Component*>& components) const {
  for (const auto& component : _components) components.push_back(component.get());
  for (const auto& child : _children) child->CollectComponents(components);
}

void SceneObject::UntrackTree() {
  // Marks the descendants too, so a later `DestroyNow` or `SetParent` on one of them does nothing.
  // The components are retired by now, so the flags change without a refresh.
  _dying = true;
  _active = _activeInHierarchy = false;
  Untrack();
  for (const auto& component : _components) component->Untrack();
  for (const auto& child : _children) child->UntrackTree();
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("\"{}\" has no {}", _name, ShortTypeName(type)));
}

}  // namespace engine
