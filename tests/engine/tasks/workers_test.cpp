/*
 * Checks that a pool runs jobs at the same time on different threads, hands back their results and
 * exceptions, and empties its queue before it is gone.
 */
#include "engine/tasks/workers.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Workers, DoWhatTheyAreGivenSideBySideAndPassOnWhatItThrows) {
  Workers workers(2);
  // Neither can end before both have begun, so two run at once.
  std::atomic<int> begun = 0;
  const auto meet = [&] {
    ++begun;
    while (begun < 2) std::this_thread::yield();
    return std::this_thread::get_id();
  };
  auto first = workers.Run(meet);
  auto second = workers.Run(meet);
  EXPECT_NE(first.get(), second.get());

  auto failing = workers.Run([]() -> int { throw std::runtime_error("no"); });
  EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST(Workers, FinishWhatIsStillWaitingAsTheyGo) {
  std::atomic<int> done = 0;
  {
    // One worker for twenty jobs, so some can still be queued when the scope ends. The destructor
    // has to see them through before done is read.
    Workers workers(1);
    for (int i = 0; i < 20; ++i) workers.Run([&] { ++done; });
  }
  EXPECT_EQ(done, 20);
}

}  // namespace
}  // namespace engine
