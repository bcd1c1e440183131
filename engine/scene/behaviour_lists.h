/*
 * Keeps a list for each frame hook beside one of all behaviours, so that a hook nobody overrides
 * soon costs nothing. `Join` must be called whenever a behaviour starts running, and each frame
 * pass first makes the outstanding `OnFirstFrame` calls.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {

/// Calls the hooks of the running behaviours. The engine's own.
class BehaviourLists {
 public:
  void Join(Behaviour& behaviour);

  void FirstFrame();
  void PhysicsStep() { Call(_physicsStep, &Behaviour::OnPhysicsStep); }
  void Frame() { Call(_frame, &Behaviour::OnFrame); }
  void AfterFrame() { Call(_afterFrame, &Behaviour::OnAfterFrame); }
  void ChangeFocus(bool focused);
  void Quit();

 private:
  struct List {
    // The list's bit in a behaviour's `_listedHooks` and `_unusedHooks`.
    Behaviour::Hook hook;
    std::vector<Ref<Behaviour>> members;
  };

  void Call(List& list, void (Behaviour::*hook)());
  void CallAll(const std::function<void(Behaviour&)>& call);
  static void DropIdle(List& list);

  std::vector<Ref<Behaviour>> _newcomers;
  List _all{Behaviour::kAny};
  List _physicsStep{Behaviour::kPhysicsStep};
  List _frame{Behaviour::kFrame};
  List _afterFrame{Behaviour::kAfterFrame};
};

}  // namespace engine
