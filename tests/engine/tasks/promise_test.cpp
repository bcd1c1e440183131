/*
 * Settles promises by hand and checks what comes out of chained handlers, of a handler that
 * throws, and of several promises joined by All. No test runs a frame: the outcome is read right
 * after the call that settles it.
 */
#include "engine/tasks/promise.h"

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using Promises = EngineTest;

TEST_F(Promises, AChainWaitsForInnerPromisesAndSettlesOnce) {
  const Promise<int> source;
  const Promise<std::string> inner;
  const auto held = std::make_shared<int>();
  const auto length =
      source.Then([inner, held] { return inner; }).Then([](const std::string& text) { return text.size(); });

  source.Resolve(1);
  source.Reject(Error("too late"));
  // The handler held the second reference. A count of 1 shows that it was let go once it had run,
  // though the chain still waits for inner.
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_TRUE(length.pending());
  inner.Resolve("four");
  EXPECT_EQ(length.value(), 4u);
}

TEST_F(Promises, AThrowingHandlerRejectsAndTheErrorKeepsItsType) {
  ExpectError("Unhandled rejection: far");
  bool cleanedUp = false;
  const auto failed =
      Promise<>::Resolved().Then([]() -> int { throw std::out_of_range("far"); }).Finally([&] {
        cleanedUp = true;
      });
  EXPECT_TRUE(cleanedUp);
  EXPECT_TRUE(failed.error().As<std::out_of_range>());
  EXPECT_EQ(failed.Catch([](const Error&) { return 7; }).value(), 7);
  failed.Done();
}

TEST_F(Promises, AllKeepsTheOrderAndTheFirstError) {
  const std::vector<Promise<int>> parts(2);
  const auto all = All(parts);
  // Settled in reverse, so a list in order of completion would read 2, 1.
  parts[1].Resolve(2);
  parts[0].Resolve(1);
  EXPECT_THAT(all.value(), testing::ElementsAre(1, 2));

  // The first promise stays pending, so All has to reject without waiting for it.
  EXPECT_EQ(All({Promise<>(), Promise<>::Rejected(Error("first"))}).error().message(), "first");
}

}  // namespace
}  // namespace engine
