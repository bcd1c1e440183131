#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

/// A few threads for work that touches nothing of the engine's, such as painting a picture from its recipe.
/// What is given first begins first, and what is still waiting as they go is done before they do.
class Workers {
 public:
  /// Those of the process, started when first asked for.
  static Workers& Shared();

  explicit Workers(int count);
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers();

  template <class Work>
  std::future<std::invoke_result_t<Work&>> Run(Work work) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work&>()>>(std::move(work));
    auto done = task->get_future();
    Post([task] { (*task)(); });
    return done;
  }

 private:
  void Post(std::function<void()> job);
  void Work(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _waiting;
  std::deque<std::function<void()>> _jobs;
  std::vector<std::jthread> _threads;
};

}  // namespace engine
