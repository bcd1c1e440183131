#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/event.h"
#include "engine/tasks/task.h"

namespace Velkor::Tools::Scenix {
class MainThreadExecutor;
}

namespace Velkor::Services::DevTools {

/// A timed list of steps that runs on the `MainThreadExecutor`, and so outlives scenes and their objects.
///
///     Sequence::Create().AddDelay(0.5f).AddAction(engine::Callback(this, &Door::Open)).Run();
///
/// Copies share one sequence, and a run keeps it alive; a step must not hold a copy of its own sequence. A
/// step that throws is logged and ends the run. Main thread only.
class Sequence {
 public:
  /// Makes a step's task, anew for each pass. With an empty task, the step lasts one frame.
  using StepFactory = std::function<engine::Task()>;

  static constexpr int kEndless = -1;
  static constexpr const char* IS_NOT_RUNNING = "Sequence is not Running";
  static constexpr const char* IS_RUNNING = "Sequence is already Running";

  Sequence();
  static Sequence Create() { return {}; }

  /// Calls `function`, then lasts one frame.
  Sequence AddAction(engine::Action function) const;
  /// Runs the task to its end on the first pass, and is skipped on later ones.
  Sequence AddAction(engine::Task enumerator) const;
  Sequence AddDelay(float time) const;
  Sequence AddRealTimeDelay(float time) const;
  Sequence AddFrameDelay(int frameCount) const;
  Sequence WaitUntil(std::function<bool()> condition) const;
  /// The steps that `seq` has now.
  Sequence AddSequence(const Sequence& seq) const;
  void Clear() const;

  /// Without a delay, the first step begins within the call. Delays and pauses are in game time.
  void Run(float delay = 0) const { RunRepeat(1, delay, 0); }
  /// Runs at least one pass, with a pause of `repeateRate` between two. Refused while running.
  void RunRepeat(int numberOfRepeat, float initialDelay = 0, float repeateRate = 0) const;
  void RunOn(Tools::Scenix::MainThreadExecutor& thread, float initialDelay, float repeateRate,
             int numberOfRepeat) const;

  /// Ends the run after this pass.
  void Stop() const;
  /// Ends the run after this step.
  void StopNow() const;
  bool IsRunning() const;

  // Sequences of one step, which start at once and cannot be stopped.
  static void Run(engine::Action function, float delay = 0) {
    Create().AddAction(std::move(function)).Run(delay);
  }
  static void Run(engine::Task enumerator, float delay = 0) {
    Create().AddAction(std::move(enumerator)).Run(delay);
  }
  /// `step` is an action or a `StepFactory`.
  template <std::invocable Step>
  static void RunRepeat(Step step, int numberOfRepeat, float initialDelay = 0, float repeateRate = 0) {
    const Sequence sequence;
    if constexpr (std::same_as<std::invoke_result_t<Step>, engine::Task>) {
      sequence.AddStep(std::move(step));
    } else {
      sequence.AddAction(std::move(step));
    }
    sequence.RunRepeat(numberOfRepeat, initialDelay, repeateRate);
  }

 private:
  struct State;

  Sequence AddStep(StepFactory step) const;

  std::shared_ptr<State> _state;
};

}  // namespace Velkor::Services::DevTools

namespace Velkor {
using Services::DevTools::Sequence;
}
