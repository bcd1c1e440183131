/*
 * Tests retries with growing delays and a state manager with a history. The retry tests record
 * attempts while simulated time runs, then compare their times or failure counts. The state tests
 * let each state write to a shared trace, so a single string shows which states were entered and
 * drawn, and in what order.
 */
#include "foundation/tasks/exponential_back_off.h"
#include "foundation/tasks/state_manager.h"
#include "tests/support/engine_test.h"

namespace Velkor {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using Tools::Class::ExponentialBackOff;
using namespace Services::DevTools::StateMachine;

class BackOff : public EngineTest {};

TEST_F(BackOff, WaitsLongerEachTimeAndThenGivesUp) {
  std::vector<double> attempts;
  // The callback has to reach the object it is passed to, so the optional exists first and is
  // filled later.
  std::optional<ExponentialBackOff> retry;
  const auto fail = [&](int failures) {
    EXPECT_EQ(failures, std::ssize(attempts));
    attempts.push_back(engine::Time::now());
    retry->Failed();
  };
  retry.emplace(fail, .5f, 2.f, 5).Start();
  EXPECT_TRUE(retry->IsPending());
  RunSeconds(20);
  // The delays .5, 1, 2 and 4 add up to these times. The fifth failure reaches the limit of 5.
  EXPECT_THAT(attempts, ElementsAre(0, DoubleNear(.5, .1), DoubleNear(1.5, .1), DoubleNear(3.5, .1),
                                    DoubleNear(7.5, .1)));
  EXPECT_TRUE(retry->HasFailed());
}

TEST_F(BackOff, AWaitingRetryGivesWayToAFailureAResetOrItsOwnersEnd) {
  std::vector<int> attempts;
  std::optional<ExponentialBackOff> retry;
  retry.emplace([&](int failures) { attempts.push_back(failures); }, .5f, 2.f, ExponentialBackOff::kNoLimit);
  retry->Failed();
  // The second failure replaces the waiting retry and doubles its delay to 1, so nothing has run
  // at .9 and one attempt, with 2 failures, has run at 1.1.
  retry->Failed();
  RunSeconds(.9);
  EXPECT_TRUE(attempts.empty());
  RunSeconds(.2);

  retry->Failed();
  retry->Reset();
  EXPECT_EQ(retry->CurrentDelay(), .5f);
  retry->Failed();
  // Destroying the object drops the retry that still waits.
  retry.reset();
  RunSeconds(3);
  EXPECT_THAT(attempts, ElementsAre(2));
}

class States : public EngineTest {
 protected:
  struct Step final : State {
    Step(char name, std::string& trace) : name(name), trace(trace) {}
    void Initialize() override { trace += name; }
    void OnDraw() override { trace += '*'; }

    char name;
    std::string& trace;
  };

  StateManager flow;
};

TEST_F(States, GoBackTheWayTheyCame) {
  std::string trace;
  for (const char* key : {"A", "B", "C"}) flow.RegisterState(key, std::make_shared<Step>(*key, trace));
  flow.OnDraw();
  for (const char* key : {"A", "A", "B", "C"}) flow.SetState(key, false);
  while (flow.SetToPreviousState()) flow.OnDraw();
  // Drawing without a state and setting A twice add nothing; going back enters B and A again.
  EXPECT_EQ(trace, "ABCB*A*");

  // Passing true clears the history.
  flow.SetState("B", true);
  EXPECT_FALSE(flow.CanGoBack());
  EXPECT_THROW(flow.SetState("D", true), std::out_of_range);
  EXPECT_THROW(flow.RegisterState("A", nullptr), std::invalid_argument);
  EXPECT_TRUE(flow.IsState("B"));
}

TEST_F(States, ShareData) {
  for (int value = 0; const char* key : {"y", "gone", "x", "y"}) flow.StoreData(key, value++);
  flow.RemoveData("gone");
  // Storing y again changes its value but not its place.
  EXPECT_THAT(flow.GetDataKeys(), ElementsAre("y", "x"));
  EXPECT_EQ(std::any_cast<int>(flow.GetData("y")), 3);
  EXPECT_FALSE(flow.GetData("gone").has_value());
}

}  // namespace
}  // namespace Velkor
