/*
 * Starts frame tasks and timed calls on the engine's scheduler under the behaviour's identity, by
 * which they are later stopped.
 */
#include "engine/scene/behaviour.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/behaviour_lists.h"
#include "engine/tasks/task_scheduler.h"

namespace engine {
namespace {

// Both parameters are taken by value, so the coroutine keeps them across the wait.
Task TimedCall(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

TaskHandle Behaviour::StartTask(Task task) {
  if (!alive() || _retired || !object().activeInHierarchy()) {
    Log::Warning("A frame task cannot start on the inactive object \"{}\"", object().name());
    return {};
  }
  // Set before the start, since the task runs at once to its first wait and may call
  // `StopAllTasks` there.
  _mayHaveTasks = true;
  return PerEngine<TaskScheduler>().Start(std::move(task), identity(), false);
}

void Behaviour::StopAllTasks() { DropTasks(false); }

TaskHandle Behaviour::CallAfter(float seconds, Action action) {
  // Unlike `StartTask`, this accepts an inactive object.
  if (_retired) return {};
  _mayHaveTasks = true;
  return PerEngine<TaskScheduler>().Start(TimedCall(seconds, std::move(action)), identity(), true);
}

void Behaviour::JoinFrames() { PerEngine<BehaviourLists>().Join(*this); }

void Behaviour::DropTasks(bool destroyed) {
  if (_mayHaveTasks) PerEngine<TaskScheduler>().StopOwnedBy(identity(), destroyed);
}

}  // namespace engine
