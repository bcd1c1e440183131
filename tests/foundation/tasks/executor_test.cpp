/*
 * Tests the queues that bring work to the main thread, the promise continuations built on them,
 * and the game timer. Most tests post actions that add words to notes, run frames, and compare the
 * text, which shows both what ran and in what order. Worker threads post as well, and the checks
 * before a frame runs show what has to wait for it.
 */
#include <thread>

#include "foundation/tasks/game_timer.h"
#include "foundation/tasks/main_thread_executor.h"
#include "foundation/tasks/promise_extensions.h"
#include "tests/support/engine_test.h"

namespace Velkor {
namespace {

using namespace Tools::Extensions::PromiseExtensions;
using engine::Error;
using engine::Promise;
using Tools::Scenix::GameTimer;

class Executor : public EngineTest {
 protected:
  // Returns the action without running it, which is why some callers add a second pair of
  // parentheses.
  engine::Action Note(std::string word) {
    return [this, word] { notes += word + ' '; };
  }

  std::string notes;
};

TEST_F(Executor, EachQueueRunsOnceInItsOwnPass) {
  MainThreadExecutor::ExecuteInLateUpdate(Note("late"));
  MainThreadExecutor::ExecuteInUpdate([&] {
    Note("frame")();
    // Posted during the update pass, this entry has to wait for a later one; otherwise a pass
    // could go on without end.
    MainThreadExecutor::ExecuteInUpdate(Note("next"));
  });
  MainThreadExecutor::ExecuteInFixedUpdate(Note("step"));
  MainThreadExecutor::ExecuteOnApplicationFocus([&](bool focused) { Note(focused ? "in" : "out")(); });
  // Time moves on by one fixed step so that the fixed update is due in the next frame.
  host().Advance(engine::Time::kDefaultStep);
  RunFrames();
  EXPECT_EQ(notes, "step frame late ");
  SetFocus(false);
  SetFocus(true);
  // The focus entry ran once, so regaining focus adds no "in".
  EXPECT_EQ(notes, "step frame late out next ");

  // The fixed update queue accepts an empty action, while the update queue throws.
  MainThreadExecutor::ExecuteInFixedUpdate({});
  EXPECT_THAT([] { MainThreadExecutor::ExecuteInUpdate({}); },
              testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("action")));
}

TEST_F(Executor, AThrowingEntryDoesNotStopItsBatch) {
  ExpectError("broken");
  MainThreadExecutor::ExecuteInUpdate([] { throw std::runtime_error("broken"); });
  MainThreadExecutor::ExecuteInUpdate(Note("after"));
  RunFrames(2);
  EXPECT_EQ(notes, "after ");
}

TEST_F(Executor, WorkOutlastsScenesAndTheExecutorItself) {
  engine::Scenes::Load(engine::Scenes::Register({"Other", [](engine::SceneObject&) {}}));
  MainThreadExecutor::initScenixThread();
  RunFrames();
  ASSERT_EQ(MainThreadExecutor::instance()->object().name(), "MainThreadExecuter");

  MainThreadExecutor::ExecuteInUpdate(Note("first"));
  MainThreadExecutor::instance()->object().DestroyNow();
  // Posting from a worker keeps the entry but brings no executor back, so the next frame runs
  // nothing. The post from the main thread does, and all three entries then run in order.
  std::thread([&] { MainThreadExecutor::ExecuteInUpdate(Note("second")); }).join();
  RunFrames();
  EXPECT_EQ(notes, "");
  MainThreadExecutor::ExecuteInUpdate(Note("third"));
  RunFrames();
  EXPECT_EQ(notes, "first second third ");
}

// Also the test to run under ThreadSanitizer.
TEST_F(Executor, ThreadsPostWhileFramesRunAndEachKeepsItsOrder) {
  constexpr int kPosts = 2000;
  const std::array posters = {MainThreadExecutor::ExecuteInUpdate, MainThreadExecutor::ExecuteInUpdate,
                              MainThreadExecutor::ExecuteInLateUpdate,
                              MainThreadExecutor::ExecuteInFixedUpdate};
  // Plain integers are enough because the entries run on the main thread. The first two threads
  // share a queue, so each counter checks only its own thread's order.
  std::array<int, posters.size()> received{};
  int focusEntries = 0;
  MainThreadExecutor::initScenixThread();

  // Declared after the counters, so the threads are joined before the counters go out of scope.
  std::vector<std::jthread> threads;
  for (std::size_t thread = 0; thread < posters.size(); ++thread) {
    threads.emplace_back([&, thread] {
      for (int i = 0; i < kPosts; ++i) {
        posters[thread]([&, thread, i] { EXPECT_EQ(received[thread]++, i); });
        MainThreadExecutor::ExecuteOnApplicationFocus([&](bool) { ++focusEntries; });
      }
    });
  }
  WaitUntil([&] {
    // Focus entries run when the focus changes, so it is flipped on every round.
    SetFocus(!engine::Engine::Current().focused());
    return std::ranges::min(received) == kPosts && focusEntries == kPosts * std::ssize(posters);
  });
}

TEST_F(Executor, ContinuationsComeBackToTheMainThread) {
  // The source resolves on a worker below, so the executor has to exist before that.
  MainThreadExecutor::initScenixThread();
  const Promise<int> source;
  const auto passed = ThenInMainThread(source, [&](int) { EXPECT_TRUE(engine::Engine::OnMainThread()); });
  const auto chained =
      ThenInMainThread(source, [](int value) { return Promise<double>::Resolved(value / 2.0); });
  const auto thrown = ThenInMainThread(source, [](int) { throw std::runtime_error("handler"); });
  const auto uncaught = CatchInMainThread(source, [](const Error&) { ADD_FAILURE(); });
  FinallyInMainThread(source, Note("finally"));
  std::thread([&] { source.Resolve(5); }).join();
  // With nothing to catch, uncaught resolves at once; the others wait for a frame.
  EXPECT_TRUE(passed.pending() && uncaught.resolved() && notes.empty());

  RunFrames();
  // A handler that returns nothing passes the source's value on, and one that returns a promise is
  // unwrapped: 5 / 2.0 gives 2.5.
  EXPECT_EQ(passed.value(), 5);
  EXPECT_EQ(chained.value(), 2.5);
  EXPECT_EQ(thrown.error().message(), "handler");
  EXPECT_EQ(notes, "finally ");
}

TEST_F(Executor, ARejectionSkipsThenAndWaitsForCatch) {
  const auto source = Promise<int>::Rejected(Error("lost"));
  // Skipping the handler needs no frame, so the error is there at once.
  EXPECT_EQ(ThenInMainThread(source, Note("then")).error().message(), "lost");
  const auto caught = CatchInMainThread(source, [&](const Error& error) { Note(error.message())(); });
  EXPECT_TRUE(caught.pending());
  RunFrames();
  EXPECT_EQ(notes, "lost ");
  // The handler has run, yet the promise still carries the error.
  EXPECT_EQ(caught.error().message(), "lost");
}

TEST_F(Executor, TheGameTimerSubtractsEachRecordedAbsenceOnce) {
  SetFocus(false);
  RunSeconds(2);
  const float before = GameTimer::GetTime();
  SetFocus(true);
  EXPECT_GE(GameTimer::GetTime(), before);

  // The timer has to go on while game time stands still.
  engine::Time::SetScale(0);
  for (int absence = 1; absence <= 2; ++absence) {
    RunSeconds(1);
    SetFocus(false);
    RunSeconds(5);
    SetFocus(true);
    // Each round adds 1 second with focus and 5 without, so the timer may gain just 1. Subtracting
    // the first absence again would show in the second round.
    EXPECT_NEAR(GameTimer::GetTime(), before + absence, 0.1);
  }
}

}  // namespace
}  // namespace Velkor
