/*
 * Runs sequences of actions, delays and conditions frame by frame, and counts ticks to see which
 * steps ran. Steps are added first and Run or RunRepeat starts them; the tests then move time on
 * and check the count and IsRunning. Between them they cover timing, repeats, stopping, paused
 * game time, and runs that end early.
 */
#include "foundation/tasks/sequence.h"

#include "foundation/tasks/main_thread_executor.h"
#include "foundation/util/scene/game_object_extensions.h"
#include "tests/support/engine_test.h"

namespace Velkor {
namespace {

engine::Task CountAfterAFrame(int* count) {
  // The count rises only after a frame, so the sequence has to wait for the task and not merely
  // start it.
  co_await engine::NextFrame();
  ++*count;
}

class Sequences : public EngineTest {
 protected:
  int count = 0;
  const engine::Action tick = [this] { ++count; };
};

TEST_F(Sequences, AnActionRunsAtOnceAndLastsAFrame) {
  const Sequence sequence =
      Sequence::Create().AddAction(tick).AddFrameDelay(0).AddFrameDelay(2).AddAction(tick);
  sequence.Run();
  // A second Run only logs a warning, and the first goes on undisturbed.
  sequence.Run();
  EXPECT_EQ(CountLogged("[hullan]: Sequence is already Running"), 1);
  // The first action takes one frame, the delay of 0 none and the next delay two, so the second
  // tick comes after frame 3 and the run ends after frame 4.
  RunFrames(2);
  EXPECT_EQ(count, 1);
  RunFrames();
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(sequence.IsRunning());
  RunFrames();
  EXPECT_FALSE(sequence.IsRunning());
}

TEST_F(Sequences, PassesAreAtLeastOneWithPausesOnlyBetween) {
  for (const auto& [repeats, passes] : {std::pair{-5, 1}, {0, 1}, {1, 1}, {3, 3}}) {
    count = 0;
    const Sequence sequence = Sequence::Create().AddAction(tick);
    const double start = engine::Time::now();
    sequence.RunRepeat(repeats, 0.5f, 2);
    ASSERT_TRUE(RunUntil([&] { return !sequence.IsRunning(); }));
    EXPECT_EQ(count, passes);
    // The first delay is 0.5 and the pause 2, so three passes take 0.5 + 2 * 2 = 4.5 seconds;
    // there is no pause after the last.
    EXPECT_NEAR(engine::Time::now() - start, 0.5 + 2 * (passes - 1), 0.1) << repeats;
  }
}

TEST_F(Sequences, StopEndsThePassAndStopNowTheStep) {
  const Sequence sequence = Sequence::Create().AddDelay(1).AddAction(tick);
  sequence.StopNow();
  EXPECT_EQ(CountLogged("[sequence]: Sequence is not Running"), 1);
  // At 1.5 seconds the second pass is halfway through its delay. Stop still lets that pass tick,
  // while StopNow lets the delay end but skips the tick after it.
  for (const auto& [stop, ticks] : {std::pair{&Sequence::Stop, 2}, {&Sequence::StopNow, 1}}) {
    count = 0;
    sequence.RunRepeat(Sequence::kEndless);
    RunSeconds(1.5);
    std::invoke(stop, sequence);
    RunSeconds(0.3);
    EXPECT_TRUE(sequence.IsRunning());
    RunSeconds(3);
    EXPECT_EQ(count, ticks);
  }
}

TEST_F(Sequences, OnlyRealTimeAndConditionsGoOnWhileTheGameIsPaused) {
  engine::Time::SetScale(0);
  Sequence::Run(tick, 0.1f);
  Sequence::Create().AddDelay(0.1f).AddAction(tick).Run();
  // The condition waits for the real-time tick below, so that single tick leads to a count of 2.
  Sequence::Create().WaitUntil([&] { return count == 1; }).AddAction(tick).Run();
  Sequence::Create().AddRealTimeDelay(0.5f).AddAction(tick).Run();
  RunSeconds(0.4);
  EXPECT_EQ(count, 0);
  RunSeconds(1);
  EXPECT_EQ(count, 2);
}

TEST_F(Sequences, ATaskRunsOnceAFactoryOnEveryPassAndAddedStepsAreCopied) {
  // A task can't be started afresh, so three passes count once; the factory below makes a new one
  // each time and adds 3.
  Sequence::Create().AddAction(CountAfterAFrame(&count)).RunRepeat(3);
  RunFrames(5);
  EXPECT_EQ(count, 1);
  Sequence::RunRepeat([&] { return CountAfterAFrame(&count); }, 3);
  RunFrames(5);
  EXPECT_EQ(count, 4);

  const Sequence part = Sequence::Create().AddAction(tick);
  const Sequence whole = Sequence::Create().AddSequence(part);
  part.AddAction(tick);
  // The copy of part holds one tick, as the second was added later. Adding whole to itself doubles
  // that to two, so the count goes from 4 to 6.
  whole.AddSequence(whole).Run();
  RunFrames(5);
  EXPECT_EQ(count, 6);
}

TEST_F(Sequences, AnEndlessRunThatNeverWaitsYieldsEachFrame) {
  Sequence::Create().WaitUntil([&] { return ++count > 0; }).RunRepeat(Sequence::kEndless);
  RunFrames(3);
  // One check comes from the start of the run and one from each of the three frames.
  EXPECT_EQ(count, 4);
}

TEST_F(Sequences, ARunThatIsCutShortIsNoLongerRunning) {
  ExpectError("broken");
  const Sequence throwing =
      Sequence::Create().AddAction([] { throw std::runtime_error("broken"); }).AddAction(tick);
  const Sequence waiting = Sequence::Create().AddDelay(1).AddAction(tick);
  throwing.Run();
  waiting.Run();
  EXPECT_FALSE(
      Tools::Extensions::GameObjectExtensions::isSceneObject(MainThreadExecutor::instance()->object()));
  // The runs depend on this object, so destroying it ends the waiting one before its delay of 1
  // second is over.
  MainThreadExecutor::instance()->object().Destroy();
  RunSeconds(2);
  EXPECT_FALSE(throwing.IsRunning() || waiting.IsRunning());
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace Velkor
