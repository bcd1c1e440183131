#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"

namespace engine {

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// What `SetParent` keeps.
enum class Keep { LocalPose, WorldPose };

/// A node of a scene's tree. Its parent owns it, and it owns its components; everything else holds a `Ref`.
/// Activating an object, or adding a component to an active one, wakes and enables inside that call:
/// components in the order they were added, a parent before its children. Main thread only.
class SceneObject final : public Tracked {
 public:
  ~SceneObject() override;

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }

  /// A new child begins on its parent's layer.
  int layer() const { return _layer; }
  SceneObject& SetLayer(int layer);
  void SetLayerOfTree(int layer);

  /// The object's own flag.
  bool active() const { return _active; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // The tree. Only a scene's root has no parent.
  SceneObject* parent() const { return _parent; }
  int childCount() const { return static_cast<int>(_children.size()); }
  /// Throws when there is no such child.
  SceneObject& Child(int index) const { return *_children.at(index); }
  /// A snapshot, safe to walk while the tree changes.
  std::vector<Ref<SceneObject>> Children() const;
  /// By a name or a path of names, "Panel/Title", whether active or not. Null when there is none.
  SceneObject* FindChild(std::string_view path) const;
  /// The first object of that name at any depth.
  SceneObject* FindDescendant(std::string_view name, Inactive inactive = Inactive::Include) const;
  /// True for the object itself too.
  bool IsWithin(const SceneObject& ancestor) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetParent(SceneObject& parent, Keep keep = Keep::LocalPose);
  /// The index of the object's scene in the scene list; -1 when it is kept across loads.
  int sceneIndex() const;

  SceneObject& AddChild(std::string name, Vec3 localPosition = {});
  /// Builds the template as a last child, then wakes it. Throws when given no template.
  SceneObject& Instantiate(const Template& recipe);
  /// The same, with the root placed in the world before it wakes.
  SceneObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation = kNoRotation);

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... arguments) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(arguments)...)));
  }

  /// The first component that is a `T`, enabled or not; null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// Throws when there is none.
  template <class T>
  T& Require() const {
    if (T* found = Get<T>()) return *found;
    ThrowMissing(typeid(T));
  }
  /// Looks at this object, then up the tree.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }
  /// Looks at this object, then down the tree, depth first. `Skip` passes over children whose own flag is
  /// off.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : _children) {
      if (!child->_active && inactive == Inactive::Skip) continue;
      if (T* found = child->template GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    Collect<T>(found, inactive);
    return found;
  }
  /// Not to be walked while components are added.
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  /// Destroys the object and its tree at the frame's end.
  void Destroy();
  /// At once. The memory lasts until the frame's end, so a component may destroy its own object.
  void DestroyNow();

 private:
  friend class Component;
  friend class Graveyard;
  friend class Scenes;
  friend class Transform;

  SceneObject(std::string name, SceneObject* parent);

  template <class T>
  void Collect(std::vector<Ref<T>>& found, Inactive inactive) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
    for (const auto& child : _children) {
      if (child->_active || inactive == Inactive::Include) child->Collect(found, inactive);
    }
  }

  Component& Attach(std::unique_ptr<Component> component);
  void Remove(Component& component);
  std::unique_ptr<SceneObject> Detach();
  void Build(const std::function<void(SceneObject&)>& build);
  void RefreshActivity();
  void UpdateActivityFlags(std::vector<Component*>& affected);
  void CollectComponents(std::vector<Component*>& components) const;
  void UntrackTree();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  std::string _name;
  SceneObject* _parent;
  Transform _transform{*this};
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<SceneObject>> _children;
  int _layer = 0;
  int _sceneIndex = -1;
  bool _active = true;
  bool _activeInHierarchy = true;
  bool _building = false;
  bool _dying = false;
};

inline Transform& Component::transform() const { return _object->transform(); }

}  // namespace engine
