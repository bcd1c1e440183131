#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace Velkor::Tools::Scenix {

/// Actions that any thread may post and one thread runs, each once and in order.
template <class... Args>
class PostingQueue {
 public:
  using Action = std::function<void(Args...)>;

  void Post(Action action) {
    const std::scoped_lock lock(_mutex);
    _waiting.push_back(std::move(action));
    _empty = false;
  }

  /// Runs what was posted so far, with no lock held: what these actions post waits for the next pass. One
  /// that throws is logged, and the others still run.
  void RunPass(Args... arguments) {
    if (_empty) return;
    {
      const std::scoped_lock lock(_mutex);
      _batch.swap(_waiting);
      _empty = true;
    }
    for (const Action& action : _batch) engine::Guarded("a posted action", [&] { action(arguments...); });
    _batch.clear();
  }

 private:
  std::mutex _mutex;
  std::vector<Action> _waiting;
  std::atomic<bool> _empty = true;
  /// A member so that its memory is used again.
  std::vector<Action> _batch;
};

}  // namespace Velkor::Tools::Scenix
