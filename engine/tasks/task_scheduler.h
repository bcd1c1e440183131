#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tasks/task.h"

namespace engine {

namespace detail {

struct RunningTask {
  Task task;
  /// The deepest of the nested tasks: the one to resume.
  Task::Frame innermost;
  Identity owner;
  bool survivesDeactivation = false;

  Wait wait;
  std::uint64_t waitingSinceFrame = 0;
  double dueTime = 0;

  bool executing = false;
  bool waiting = false;
  bool over = false;

  void Stop();
};

}  // namespace detail

/// Resumes the frame tasks whose wait is over, in the order they were started. The engine's own: behaviours
/// reach it through `Behaviour::StartTask`.
class TaskScheduler {
 public:
  TaskHandle Start(Task task, Identity owner, bool survivesDeactivation);
  void StopOwnedBy(Identity owner, bool survivorsToo);

  /// `Kind::Frame` also resumes the timed waits that are due.
  void Resume(Wait::Kind moment);

 private:
  static void RunToNextWait(detail::RunningTask& running);

  std::vector<std::shared_ptr<detail::RunningTask>> _tasks;
};

}  // namespace engine
