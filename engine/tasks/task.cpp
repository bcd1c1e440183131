/*
 * Parks tasks by writing their waits into the record the scheduler polls, and chains nested tasks
 * so that all of them share one record.
 */
#include "engine/tasks/task.h"

#include "engine/tasks/task_scheduler.h"

namespace engine {

std::suspend_always Task::promise_type::await_transform(Wait wait) {
  running->wait = wait;
  running->waiting = true;
  running->waitingSinceFrame = Time::frame();
  running->dueTime = Time::now(wait.base) + wait.seconds;
  return {};
}

void Task::Nested::await_suspend(Frame parent) const {
  child.promise().parent = parent;
  child.promise().running = parent.promise().running;
  // The scheduler's loop resumes the innermost frame, so the child runs next, within the same
  // frame.
  child.promise().running->innermost = child;
}

void Task::Nested::await_resume() const {
  if (child && child.promise().failure) std::rethrow_exception(child.promise().failure);
}

bool TaskHandle::running() const {
  const auto task = _task.lock();
  return task && !task->over;
}

void TaskHandle::Stop() {
  if (const auto task = _task.lock()) task->Stop();
}

}  // namespace engine
