#pragma once

#include "engine/core/ref.h"
#include "engine/scene/transform.h"

namespace engine {

class SceneObject;

/// One aspect of a scene object, which owns it. Made by `SceneObject::Add`; the constructor cannot reach the
/// object yet. Everything else holds a `Ref`. Main thread only.
class Component : public Tracked {
 public:
  SceneObject& object() const { return *_object; }
  Transform& transform() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool running() const { return _running; }

  /// Removes the component from its object at the frame's end.
  void Destroy();

 protected:
  /// Once, the first time the object is active in the hierarchy, even if the component is disabled.
  virtual void OnWake() {}
  /// Whenever `running()` turns true, and whenever it turns false.
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  /// Only for a component that woke. References to it and to its object's tree still hold.
  virtual void OnDestroyed() {}
  /// The world pose has changed since it was last read. Take note and no more: the tree is being walked.
  virtual void OnMoved() {}

 private:
  friend class Behaviour;
  friend class SceneObject;
  friend class Transform;

  // What `Behaviour` needs to know, whatever its subclasses override.
  virtual void JoinFrames() {}
  virtual void DropTasks(bool /*destroyed*/) {}

  /// Calls the hooks that bring the component in line with its object and its own flag.
  void Refresh();
  void Retire();

  SceneObject* _object = nullptr;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _retired = false;
};

}  // namespace engine
