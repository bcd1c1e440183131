/*
 * Runs each frame hook over its own list and prunes that list afterwards. A behaviour first joins
 * them all; the default version of a hook marks it as unused when called, and the pruning then
 * takes the behaviour off. Hooks may enable, disable or destroy others, so each behaviour is
 * checked just before its call.
 */
#include "engine/scene/behaviour_lists.h"

#include "engine/scene/hook.h"

namespace engine {

void BehaviourLists::Join(Behaviour& behaviour) {
  // No frame walks the list of all, so it is tidied whenever it would have to grow.
  if (_all.members.size() == _all.members.capacity()) DropIdle(_all);
  // One switched off and on before its first frame is listed twice; `FirstFrame` skips the second
  // entry.
  if (!behaviour._hadFirstFrame) _newcomers.emplace_back(behaviour);
  for (List* list : {&_all, &_physicsStep, &_frame, &_afterFrame}) {
    if ((behaviour._listedHooks | behaviour._unusedHooks) & list->hook) continue;
    behaviour._listedHooks |= list->hook;
    list->members.emplace_back(behaviour);
  }
}

void BehaviourLists::FirstFrame() {
  // By index, here and below: hooks enable other behaviours.
  for (std::size_t i = 0; i < _newcomers.size(); ++i) {
    Behaviour* behaviour = _newcomers[i].get();
    if (!behaviour || !behaviour->running() || behaviour->_hadFirstFrame) continue;
    // Set before the hook, so that one that throws is not run again.
    behaviour->_hadFirstFrame = true;
    RunHook(*behaviour, [&] { behaviour->OnFirstFrame(); });
  }
  _newcomers.clear();
}

void BehaviourLists::Call(List& list, void (Behaviour::*hook)()) {
  FirstFrame();
  // The count is fixed here, so one that joins during the pass waits for the next.
  for (std::size_t i = 0, count = list.members.size(); i < count; ++i) {
    Behaviour* behaviour = list.members[i].get();
    if (!behaviour || !behaviour->running() || !behaviour->_hadFirstFrame) continue;
    RunHook(*behaviour, [&] { (behaviour->*hook)(); });
  }
  DropIdle(list);
}

void BehaviourLists::DropIdle(List& list) {
  std::erase_if(list.members, [&](const Ref<Behaviour>& member) {
    Behaviour* behaviour = member.get();
    if (!behaviour) return true;
    if (behaviour->running() && !(behaviour->_unusedHooks & list.hook)) return false;
    // Otherwise `Join` would take it as still listed and never add it back.
    behaviour->_listedHooks &= ~list.hook;
    return true;
  });
}

void BehaviourLists::CallAll(const std::function<void(Behaviour&)>& call) {
  // A copy, because a hook that enables a behaviour may make `Join` prune or grow `_all`.
  for (const auto& member : std::vector(_all.members)) {
    if (member && member->running()) RunHook(*member, [&] { call(*member); });
  }
}

void BehaviourLists::ChangeFocus(bool focused) {
  if (focused) CallAll([](Behaviour& behaviour) { behaviour.OnPauseChanged(false); });
  CallAll([focused](Behaviour& behaviour) { behaviour.OnFocusChanged(focused); });
  if (!focused) CallAll([](Behaviour& behaviour) { behaviour.OnPauseChanged(true); });
}

void BehaviourLists::Quit() {
  CallAll([](Behaviour& behaviour) { behaviour.OnQuit(); });
}

}  // namespace engine
