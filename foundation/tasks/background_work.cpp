#include "foundation/tasks/background_work.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/engine.h"
#include "engine/host/host.h"
#include "foundation/tasks/main_thread_executor.h"

namespace Velkor::Tools::Scenix {
namespace {

class Worker {
 public:
  void Submit(std::function<engine::Action()> job) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(job));
    _changed.notify_all();
  }

  void WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _waiting.empty() && !_working; });
  }

 private:
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); })) {
      std::function<engine::Action()> job = std::move(_waiting.front());
      _waiting.pop_front();
      _working = true;
      lock.unlock();
      engine::Action settle = job();
      // The job goes before its result is posted, so that nothing of it is left on this thread.
      job = nullptr;
      MainThreadExecutor::ExecuteInUpdate(std::move(settle));
      lock.lock();
      _working = false;
      _changed.notify_all();
    }
  }

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::deque<std::function<engine::Action()>> _waiting;
  bool _working = false;
  std::jthread _thread{[this](const std::stop_token& stop) { Work(stop); }};
};

Worker& worker() {
  // The executor's queues come first, so that they outlive the thread that posts to them.
  MainThreadExecutor::initScenixThread();
  return engine::PerEngine<Worker>();
}

}  // namespace

void BackgroundWork::Submit(std::function<engine::Action()> job) {
  worker().Submit(std::move(job));
  // On a host that replays a run, the work is done before the frame goes on, so that its result always comes
  // back in the same frame and one seed still gives one run.
  if (engine::CurrentHost().repeatable()) worker().WaitUntilIdle();
}

void BackgroundWork::WaitUntilIdle() { worker().WaitUntilIdle(); }

}  // namespace Velkor::Tools::Scenix
