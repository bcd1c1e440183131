#pragma once

#include <type_traits>

#include "engine/tasks/promise.h"
#include "foundation/tasks/main_thread_executor.h"

/// Continuations whose handler runs in a pass of the `MainThreadExecutor`, whichever thread settles the
/// source. A handler that throws rejects the promise returned.
namespace Velkor::Tools::Extensions::PromiseExtensions {

/// Runs `func`, with the value if it takes one, in the next frame pass. A `func` that returns a promise
/// decides the result; one that returns nothing passes the value on. A rejection is passed on at once.
template <class T, class F>
auto ThenInMainThread(const engine::Promise<T>& source, F func) {
  const engine::Promise<T> relayed;
  const auto result = [&] {
    const auto handled = relayed.Then(std::move(func));
    using Result = decltype(engine::detail::CallWithValue<T>(func, {}));
    if constexpr (std::is_void_v<Result> && !std::is_void_v<T>) {
      return relayed.Then([handled](const T& value) { return handled.Then([value] { return value; }); });
    } else {
      return handled;
    }
  }();
  // Last, because from here on the main thread may settle `relayed` at any moment.
  source.Then(
      [relayed](const auto&... value) {
        MainThreadExecutor::ExecuteInUpdate([relayed, value...] { relayed.Resolve(value...); });
      },
      [relayed](const engine::Error& error) { relayed.Reject(error); });
  return result;
}

/// Runs `func` with the error in the next after-frame pass, and then rejects with the same error.
template <class T, class F>
engine::Promise<T> CatchInMainThread(const engine::Promise<T>& source, F func) {
  const engine::Promise<T> relayed;
  source.Then([relayed](const auto&... value) { relayed.Resolve(value...); },
              [relayed](const engine::Error& error) {
                MainThreadExecutor::ExecuteInLateUpdate([relayed, error] { relayed.Reject(error); });
              });
  return relayed.Catch([func = std::move(func)](const engine::Error& error) mutable {
    func(error);
    return engine::Promise<T>::Rejected(error);
  });
}

/// Runs `func`, which returns a promise, in the next frame pass.
template <class F>
auto InMainThread(F func) {
  return ThenInMainThread(engine::Promise<>::Resolved(), std::move(func));
}

/// Posts `func` either way. The promise returned does not wait for it.
template <class T>
engine::Promise<T> FinallyInMainThread(const engine::Promise<T>& source, engine::Action func) {
  return source.Finally([func = std::move(func)] { MainThreadExecutor::ExecuteInUpdate(func); });
}

}  // namespace Velkor::Tools::Extensions::PromiseExtensions
