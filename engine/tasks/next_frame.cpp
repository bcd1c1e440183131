/*
 * Gives callers one shared promise until the Messages phase resolves it, and makes a new one at
 * the next request.
 */
#include "engine/tasks/next_frame.h"

#include <utility>

#include "engine/core/engine.h"

namespace engine {
namespace {

struct ComingFrame {
  ComingFrame() {
    Engine::Current().Every(Phase::Messages, [this] {
      // The slot is emptied before resolving, so a handler that asks again gets a fresh promise
      // for the following frame.
      if (promise) std::exchange(promise, std::nullopt)->Resolve();
    });
  }

  std::optional<Promise<>> promise;
};

}  // namespace

Promise<> WhenNextFrame() {
  auto& promise = PerEngine<ComingFrame>().promise;
  return promise ? *promise : promise.emplace();
}

}  // namespace engine
