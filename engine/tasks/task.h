#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/time.h"

namespace engine {

namespace detail {
struct RunningTask;
}

/// What a frame task waits for: `co_await Seconds(0.5f);`. A value, which may be kept and awaited again.
struct Wait {
  enum class Kind { Frame, Time, PhysicsStep, EndOfFrame };

  Kind kind = Kind::Frame;
  float seconds = 0;
  TimeBase base = TimeBase::Game;
};

constexpr Wait NextFrame() { return {}; }
/// A wait of zero or less lasts one frame.
constexpr Wait Seconds(float seconds, TimeBase base = TimeBase::Game) {
  return {Wait::Kind::Time, seconds, base};
}
constexpr Wait RealSeconds(float seconds) { return Seconds(seconds, TimeBase::Real); }
constexpr Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// A routine that runs across frames. It does nothing until a behaviour starts it (`Behaviour::StartTask`) or
/// another task awaits it, which costs no frame and passes its exceptions on.
///
/// Take parameters by value, and write no coroutine lambdas. Never write a lambda or a braced temporary
/// inside a `co_await` expression: g++ 12 destroys it twice. Name the task first, and await `std::move` of
/// it.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct Nested {
    Frame child;

    bool await_ready() const { return !child; }
    void await_suspend(Frame parent) const;
    void await_resume() const;
  };

  struct promise_type {
    Task get_return_object() { return Task(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    std::suspend_always await_transform(Wait wait);
    Nested await_transform(Task&& task) { return {task._frame}; }

    detail::RunningTask* running = nullptr;
    Frame parent;
    std::exception_ptr failure;
  };

  Task() = default;
  Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Task() {
    if (_frame) _frame.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(_frame); }

 private:
  friend class TaskScheduler;

  explicit Task(Frame frame) : _frame(frame) {}

  Frame _frame;
};

/// Names a started task without keeping it alive.
class TaskHandle {
 public:
  TaskHandle() = default;

  bool running() const;
  /// Ends the task where it waits, and runs its destructors. A task that stops itself goes on to its next
  /// wait.
  void Stop();

 private:
  friend class TaskScheduler;

  explicit TaskHandle(std::weak_ptr<detail::RunningTask> task) : _task(std::move(task)) {}

  std::weak_ptr<detail::RunningTask> _task;
};

}  // namespace engine
