/*
 * Turns a list of step factories into a coroutine on the MainThreadExecutor. The Add methods
 * append to the shared State and return a handle to that same State, so calls chain. RunRepeat
 * clears the stop flags and goes through StartSequence to RunOn, which starts State::Run; that
 * awaits RunPass once per pass, and RunPass awaits the steps one after another. Stop and StopNow
 * only set flags, which the coroutine reads between steps and passes, so a step under way is not
 * cut short.
 */
#include "foundation/tasks/sequence.h"

#include <vector>

#include "foundation/core/hullan_log.h"
#include "foundation/tasks/main_thread_executor.h"

namespace Velkor::Services::DevTools {
namespace {

using engine::Task;
using foundation::HullanLog;

Task Await(engine::Wait wait) { co_await wait; }

Task AwaitFrames(int count) {
  for (int i = 0; i < count; ++i) co_await engine::NextFrame();
}

Task AwaitCondition(std::function<bool()> condition) {
  while (!condition()) co_await engine::NextFrame();
}

Task AwaitOnce(std::shared_ptr<Task> shared) {
  Task task = std::move(*shared);
  co_await std::move(task);
}

/// Keeps a flag up for as long as a run lasts, however it ends.
class Raised {
 public:
  explicit Raised(bool& flag) : _flag(flag) { _flag = true; }
  ~Raised() { _flag = false; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;

 private:
  bool& _flag;
};

}  // namespace

struct Sequence::State {
  // Taking self by value keeps the State alive in the coroutine even when no Sequence handle is
  // left.
  static Task Run(std::shared_ptr<State> self, int passes, float initialDelay, float pause) {
    const Raised running(self->running);
    if (initialDelay > 0) co_await engine::Seconds(initialDelay);
    for (const bool endless = passes == kEndless;;) {
      const auto firstFrame = engine::Time::frame();
      co_await self->RunPass();
      if (self->stop || self->stopNow) co_return;
      // A count of 3 goes 3, 2, 1 and returns after the third pass; 0 also gets one pass, since
      // the test comes after it.
      if (!endless && passes-- <= 1) co_return;
      // An endless run with no pause whose pass used no frame, such as one with no steps, would
      // loop here forever and hold up the main thread; it waits a frame instead.
      if (pause > 0) {
        co_await engine::Seconds(pause);
      } else if (endless && engine::Time::frame() == firstFrame) {
        co_await engine::NextFrame();
      }
    }
  }

  Task RunPass() {
    // By index and by copy, in case a step changes the list.
    for (std::size_t i = 0; i < steps.size() && !stopNow; ++i) {
      const StepFactory makeStep = steps[i];
      Task step = makeStep();
      if (!step) step = AwaitFrames(1);
      co_await std::move(step);
    }
  }

  std::vector<StepFactory> steps;
  bool running = false;
  bool stop = false;
  bool stopNow = false;
};

Sequence::Sequence() : _state(std::make_shared<State>()) {}

Sequence Sequence::AddStep(StepFactory step) const {
  _state->steps.push_back(std::move(step));
  return *this;
}

Sequence Sequence::AddAction(engine::Action function) const {
  // Shared, so that an action with state of its own keeps it from pass to pass.
  return AddStep([action = std::make_shared<engine::Action>(std::move(function))] {
    (*action)();
    return Task();
  });
}

Sequence Sequence::AddAction(Task enumerator) const {
  return AddStep([task = std::make_shared<Task>(std::move(enumerator))] { return AwaitOnce(task); });
}

Sequence Sequence::AddDelay(float time) const {
  return AddStep([time] { return Await(engine::Seconds(time)); });
}

Sequence Sequence::AddRealTimeDelay(float time) const {
  return AddStep([time] { return Await(engine::RealSeconds(time)); });
}

Sequence Sequence::AddFrameDelay(int frameCount) const {
  return AddStep([frameCount] { return AwaitFrames(frameCount); });
}

Sequence Sequence::WaitUntil(std::function<bool()> condition) const {
  return AddStep([condition = std::move(condition)] { return AwaitCondition(condition); });
}

Sequence Sequence::AddSequence(const Sequence& seq) const {
  // Goes over a copy, since seq may share this State and the loop would then append to the vector
  // it reads.
  for (StepFactory& step : std::vector(seq._state->steps)) AddStep(std::move(step));
  return *this;
}

void Sequence::Clear() const { _state->steps.clear(); }

void Sequence::RunRepeat(int numberOfRepeat, float initialDelay, float repeateRate) const {
  if (IsRunning()) return HullanLog::LogWarning(IS_RUNNING);
  // Cleared before the start, since Stop raises its flag even on an idle sequence, and the first
  // step may run within StartSequence and raise one again.
  _state->stop = _state->stopNow = false;
  MainThreadExecutor::StartSequence(*this, numberOfRepeat, initialDelay, repeateRate);
}

void Sequence::RunOn(MainThreadExecutor& thread, float initialDelay, float repeateRate,
                     int numberOfRepeat) const {
  thread.StartTask(State::Run(_state, numberOfRepeat, initialDelay, repeateRate));
}

void Sequence::Stop() const {
  if (!IsRunning()) HullanLog::LogWarning(IS_NOT_RUNNING);
  _state->stop = true;
}

void Sequence::StopNow() const {
  if (!IsRunning()) HullanLog::LogWarning(foundation::LogSource::Sequence, IS_NOT_RUNNING);
  _state->stopNow = true;
}

bool Sequence::IsRunning() const { return _state->running; }

}  // namespace Velkor::Services::DevTools
