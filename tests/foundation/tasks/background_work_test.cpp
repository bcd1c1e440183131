/*
 * Checks that work runs on another thread, while its result, its error and its log lines reach the
 * main thread only in a frame pass.
 */
#include "foundation/tasks/background_work.h"

#include <stdexcept>
#include <thread>

#include "tests/support/engine_test.h"

namespace Velkor {
namespace {

using Background = EngineTest;

TEST_F(Background, WorkRunsOnAThreadOfItsOwnAndSettlesWithItsLinesInAFramePass) {
  std::thread::id worker;
  const auto answer = BackgroundWork::Run<int>([&] {
    worker = std::this_thread::get_id();
    foundation::HullanLog::LogWarning("Work", "halfway");
    return 42;
  });
  const auto failure = BackgroundWork::Run<int>([]() -> int { throw std::invalid_argument("bad input"); });
  BackgroundWork::WaitUntilIdle();
  EXPECT_NE(worker, std::this_thread::get_id());
  // The work is done by now, but no frame has run, so nothing may have settled yet.
  EXPECT_TRUE(answer.pending() && failure.pending());
  EXPECT_EQ(CountLogged("halfway"), 0);

  RunFrames();
  EXPECT_EQ(answer.value(), 42);
  EXPECT_EQ(CountLogged("[Work]: halfway"), 1);
  ASSERT_TRUE(failure.rejected());
  EXPECT_TRUE(failure.error().As<std::invalid_argument>());
}

}  // namespace
}  // namespace Velkor
