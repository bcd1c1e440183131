#include "engine/tasks/workers.h"

#include <algorithm>

namespace engine {

Workers& Workers::Shared() {
  // Half the cores, as the software renderer's own threads want the others while a frame is drawn.
  static Workers workers(static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u)));
  return workers;
}

Workers::Workers(int count) {
  for (int i = 0; i < count; ++i) _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

Workers::~Workers() {
  for (std::jthread& thread : _threads) thread.request_stop();
  _threads.clear();
}

void Workers::Post(std::function<void()> job) {
  {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
  }
  _waiting.notify_one();
}

void Workers::Work(const std::stop_token& stop) {
  while (true) {
    std::function<void()> job;
    {
      std::unique_lock lock(_mutex);
      if (!_waiting.wait(lock, stop, [this] { return !_jobs.empty(); })) return;
      job = std::move(_jobs.front());
      _jobs.pop_front();
    }
    job();
  }
}

}  // namespace engine
