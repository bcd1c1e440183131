/*
 * Implements promises on an untyped shared state: settling stores the outcome and runs the waiting
 * handlers at once, on the caller's stack. Chaining makes a second state and registers a handler
 * that runs a step to settle it, and the other combinators build on that. Errors travel as
 * exception pointers, so they keep their type.
 */
#include "engine/tasks/promise.h"

#include "engine/core/log.h"

namespace engine {

Error Error::Current() {
  Error error;
  error._exception = std::current_exception();
  return error;
}

// Rethrowing is how the object behind an exception_ptr is reached. Its address outlives the catch
// block because _exception still holds the object.
const std::exception* Error::exception() const {
  if (!_exception) return nullptr;
  try {
    Throw();
  } catch (const std::exception& thrown) {
    return &thrown;
  } catch (...) {
    return nullptr;
  }
}

std::string Error::message() const {
  const std::exception* thrown = exception();
  return thrown ? thrown->what() : "Unknown error";
}

namespace detail {

PromiseState::Pointer PromiseState::Make() { return std::make_shared<PromiseState>(); }

// The state is taken by value here and below: a handler may drop the promise that it was reached through.
void PromiseState::Settle(Pointer state, Status status, std::any value, Error error) {
  if (state->status != Status::Pending) return;
  state->status = status;
  state->value = std::move(value);
  state->error = std::move(error);
  // The status is already set, so a handler that settles this state again changes nothing, and one
  // attached meanwhile runs at once. Moving the list out also frees what the handlers captured
  // once they have run.
  for (const Handler& handler : std::exchange(state->handlers, {})) handler(*state);
}

void PromiseState::WhenSettled(Pointer state, Handler handler) {
  if (state->status == Status::Pending) {
    state->handlers.push_back(std::move(handler));
  } else {
    handler(*state);
  }
}

void PromiseState::Follow(const Pointer& source, const Pointer& follower) {
  WhenSettled(source, [follower](const PromiseState& settled) {
    // The follower is not reserved: if something else settles it first, this later outcome is
    // ignored.
    Settle(follower, settled.status, settled.value, settled.error);
  });
}

PromiseState::Pointer PromiseState::Chain(const Pointer& source, Step onResolved, Step onRejected) {
  Pointer next = Make();
  WhenSettled(source, [next, onResolved = std::move(onResolved),
                       onRejected = std::move(onRejected)](const PromiseState& settled) {
    const Step& step = settled.status == Status::Resolved ? onResolved : onRejected;
    if (!step) return Settle(next, settled.status, settled.value, settled.error);
    try {
      step(settled, next);
    } catch (...) {
      // Has no effect if the step had already settled the next promise before it threw.
      Settle(next, Status::Rejected, {}, Error::Current());
    }
  });
  return next;
}

PromiseState::Pointer PromiseState::Finally(const Pointer& source, std::function<void()> action) {
  const Step step = [action = std::move(action)](const PromiseState& settled, const Pointer& next) {
    // If the action throws, Chain rejects the next promise with that error, which takes the place
    // of the original outcome.
    action();
    Settle(next, settled.status, settled.value, settled.error);
  };
  return Chain(source, step, step);
}

void PromiseState::ReportRejection(const Pointer& source) {
  WhenSettled(source, [](const PromiseState& settled) {
    if (settled.status == Status::Rejected) Log::Error("Unhandled rejection: {}", settled.error.message());
  });
}

}  // namespace detail

Promise<> All(const std::vector<Promise<>>& promises) {
  // Without promises no handler would ever run, and the result would stay pending.
  if (promises.empty()) return Promise<>::Resolved();
  Promise<> all;
  const auto remaining = std::make_shared<std::size_t>(promises.size());
  for (const Promise<>& promise : promises) {
    promise.Then(
        [all, remaining] {
          // Three promises count 3, 2, 1, 0, and the last one resolves. A rejected one never
          // counts down, so zero is not reached after a failure; later rejections are ignored.
          if (--*remaining == 0) all.Resolve();
        },
        [all](const Error& error) { all.Reject(error); });
  }
  return all;
}

}  // namespace engine
