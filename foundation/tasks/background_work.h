#pragma once

#include <functional>
#include <variant>

#include "engine/core/event.h"
#include "engine/tasks/promise.h"
#include "foundation/core/hullan_log.h"

namespace Velkor::Tools::Scenix {

/// A thread for work that would hold up frames, such as reading and parsing a large stored text. Pieces run
/// one at a time, in the order given, and each result comes back in a frame pass of the `MainThreadExecutor`,
/// where its promise settles: rejected with what the work threw. What the work logs is written there too,
/// just before. The work must touch no engine state, and keep nothing that it made: the main thread owns its
/// result from then on.
///
///     BackgroundWork::Run<JSONNode>([text] { return JSONNode::Parse(*text); }).Then(...);
///
/// Main thread only. Work that has not begun when the engine quits is dropped. On a host that replays runs,
/// the work is done before `Run` returns, and its result still comes back in the next frame pass.
class BackgroundWork {
 public:
  template <class T>
  static engine::Promise<T> Run(std::function<T()> work) {
    const engine::Promise<T> promise;
    Submit([work = std::move(work), promise]() mutable -> engine::Action {
      std::variant<T, engine::Error> outcome = engine::Error();
      foundation::HullanLog::KeepingLines kept;
      try {
        outcome = work();
      } catch (...) {
        outcome = engine::Error::Current();
      }
      // Whatever the work made now belongs to the main thread alone, the promise included.
      return [promise = std::move(promise), outcome = std::move(outcome), lines = kept.Take()] {
        foundation::HullanLog::Write(lines);
        if (const T* value = std::get_if<T>(&outcome)) return promise.Resolve(*value);
        promise.Reject(std::get<engine::Error>(outcome));
      };
    });
    return promise;
  }

  /// Waits until no piece is running or waiting. Its result may still be on its way to the main thread. For
  /// tools that measure what the main thread spends.
  static void WaitUntilIdle();

 private:
  /// `job` runs on the thread, and what it gives back on the main thread.
  static void Submit(std::function<engine::Action()> job);
};

}  // namespace Velkor::Tools::Scenix

namespace Velkor {
using Tools::Scenix::BackgroundWork;
}
