#include "engine/tasks/task_scheduler.h"

#include "engine/core/log.h"

namespace engine {
namespace {

// Frames are summed in floating point, so a wait of a whole number of them may fall a hair short.
constexpr double kTimeTolerance = 1e-6;

bool IsDue(const detail::RunningTask& running, Wait::Kind moment) {
  const Wait& wait = running.wait;
  if (moment != Wait::Kind::Frame) return wait.kind == moment;
  if (running.waitingSinceFrame == Time::frame()) return false;
  return wait.kind == Wait::Kind::Frame ||
         (wait.kind == Wait::Kind::Time && Time::now(wait.base) + kTimeTolerance >= running.dueTime);
}

}  // namespace

void detail::RunningTask::Stop() {
  over = true;
  if (!executing) task = {};
}

TaskHandle TaskScheduler::Start(Task task, Identity owner, bool survivesDeactivation) {
  if (!task) return {};
  const auto running = std::make_shared<detail::RunningTask>();
  running->innermost = task._frame;
  running->innermost.promise().running = running.get();
  running->task = std::move(task);
  running->owner = owner;
  running->survivesDeactivation = survivesDeactivation;
  _tasks.push_back(running);
  RunToNextWait(*running);
  return TaskHandle(running);
}

void TaskScheduler::StopOwnedBy(Identity owner, bool survivorsToo) {
  // By index, here and below: tasks and their destructors start other tasks.
  for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
    detail::RunningTask& running = *_tasks[i];
    if (running.owner == owner && (survivorsToo || !running.survivesDeactivation)) running.Stop();
  }
}

void TaskScheduler::Resume(Wait::Kind moment) {
  for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
    detail::RunningTask& running = *_tasks[i];
    if (!running.over && IsDue(running, moment)) RunToNextWait(running);
  }
  std::erase_if(_tasks, [](const auto& running) { return running->over; });
}

// Nested tasks hand control back to this loop instead of resuming each other, so the stack never grows.
void TaskScheduler::RunToNextWait(detail::RunningTask& running) {
  running.executing = true;
  running.waiting = false;
  while (!running.waiting && !running.over) {
    const Task::Frame frame = running.innermost;
    frame.resume();
    if (!frame.done()) continue;
    running.innermost = frame.promise().parent;
    running.over = running.over || !running.innermost;
    if (!running.innermost && frame.promise().failure) {
      Guarded("a frame task", [&] { std::rethrow_exception(frame.promise().failure); });
    }
  }
  running.executing = false;
  if (running.over) running.Stop();
}

}  // namespace engine
