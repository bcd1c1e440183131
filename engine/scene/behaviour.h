#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"

namespace engine {

/// A component that takes part in the frame: it has hooks, frame tasks and timed calls. Hooks are called on
/// running behaviours, in the order they were enabled. One that throws is logged, and the frame goes on.
class Behaviour : public Component {
 public:
  /// Runs `task` to its first wait. It dies when the object is deactivated or destroyed, though not when the
  /// behaviour is only disabled. On an inactive object nothing starts.
  TaskHandle StartTask(Task task);
  void StopAllTasks();

  /// Runs `action` after that much game time, even if the object is inactive by then, unless it is destroyed.
  TaskHandle CallAfter(float seconds, Action action);

  /// A body and a collider have begun to overlap or to touch; `other` is the far side's object. Called by
  /// physics.
  virtual void OnTriggerEntered(SceneObject& /*other*/) {}
  virtual void OnCollided(SceneObject& /*other*/) {}
  /// See `NativeBridge::SendToScene`.
  virtual void OnNativeMessage(const std::string& /*method*/, const std::string& /*argument*/) {}

 protected:
  /// Once, before any of the frame hooks below.
  virtual void OnFirstFrame() {}
  virtual void OnFocusChanged(bool /*focused*/) {}
  /// Losing focus pauses the application, right after `OnFocusChanged`; gaining it resumes, right before.
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class BehaviourLists;

  enum Hook : std::uint8_t { kAny = 1, kPhysicsStep = 2, kFrame = 4, kAfterFrame = 8 };

  // A behaviour that does not override one of these leaves that hook's list, and costs nothing from then on.
  virtual void OnPhysicsStep() { _unusedHooks |= kPhysicsStep; }
  virtual void OnFrame() { _unusedHooks |= kFrame; }
  virtual void OnAfterFrame() { _unusedHooks |= kAfterFrame; }

  void JoinFrames() final;
  void DropTasks(bool destroyed) final;

  std::uint8_t _unusedHooks = 0;
  std::uint8_t _listedHooks = 0;
  bool _hadFirstFrame = false;
  bool _mayHaveTasks = false;
};

}  // namespace engine
