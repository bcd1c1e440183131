/*
 * Runs coroutine tasks on a behaviour and counts in marks how far they came, frame by frame. The
 * tests cover how long a wait lasts, what nesting costs, and what ends a task or a timed call
 * early.
 */
#include "engine/scene/behaviour.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class Tasks : public EngineTest {
 protected:
  Task Mark(Wait wait) {
    co_await wait;
    ++marks;
  }

  Task MarkNested() {
    // Nothing ends without waiting, so this loop takes no frame. It would exhaust the stack if
    // each round left a call behind.
    for (int i = 0; i < 100000; ++i) co_await Nothing();
    co_await Mark(NextFrame());
    ++marks;
  }

  // The coroutine keeps its parameters until it is destroyed, so the pointer's use count tells
  // when that happens.
  Task MarkAfter(Action action, std::shared_ptr<int> /*heldUntilTheEnd*/) {
    co_await NextFrame();
    action();
    co_await Mark(NextFrame());
  }

  static Task Nothing() { co_return; }

  Ref<Behaviour> owner = NewObject().Add<Behaviour>();
  int marks = 0;
};

TEST_F(Tasks, WaitsLastAsLongAsTheirClockSays) {
  Time::SetScale(0.5f);
  // At 60 frames a second, half a real second is 30 frames. At half speed, half a game second
  // takes a whole real one, 60 frames. Zero and negative waits still take one.
  for (auto [wait, frames] : {std::pair{NextFrame(), 1},
                              {Seconds(0), 1},
                              {RealSeconds(-1), 1},
                              {RealSeconds(0.5f), 30},
                              {Seconds(0.5f), 60}}) {
    marks = 0;
    owner->StartTask(Mark(wait));
    RunFrames(frames - 1);
    EXPECT_EQ(marks, 0);
    RunFrames();
    EXPECT_EQ(marks, 1) << wait.seconds;
  }
}

TEST_F(Tasks, NestingCostsNoFrame) {
  owner->StartTask(MarkNested());
  RunFrames();
  EXPECT_EQ(marks, 2);
}

TEST_F(Tasks, ATaskThatEndsItselfIsFreedAtItsNextWait) {
  ExpectError("broken (in a frame task)");
  const std::vector<Action> endings = {
      [&] { owner->StopAllTasks(); },
      [&] { owner->object().SetActive(false); },
      [&] { owner->object().DestroyNow(); },
      [] { throw std::runtime_error("broken"); },
  };
  for (const Action& ending : endings) {
    owner = NewObject().Add<Behaviour>();
    const auto held = std::make_shared<int>();
    const TaskHandle task = owner->StartTask(MarkAfter(ending, held));
    // The first frame runs the ending; the other two would let Mark count if the task had gone on.
    RunFrames(3);
    EXPECT_FALSE(task.running());
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(marks, 0);
  }
}

TEST_F(Tasks, ATimedCallOutlastsDeactivationButNotDestruction) {
  owner->CallAfter(1, [&] { ++marks; });
  owner->CallAfter(2, [&] { ++marks; });
  owner->object().SetActive(false);
  // At 1.5 seconds the first call is past and the second, due at 2, is still waiting when the
  // owner goes.
  RunSeconds(1.5);
  owner->Destroy();
  RunSeconds(1);
  EXPECT_EQ(marks, 1);
}

}  // namespace
}  // namespace engine
