/*
 * Checks what one frame does with time, input and messages from the native side, and how an event
 * copes with listeners that change it. Probe counts physics steps and keeps the last message it
 * heard.
 */
#include "engine/host/input.h"
#include "engine/host/native_bridge.h"
#include "engine/scene/behaviour.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using Frames = EngineTest;

struct Probe final : Behaviour {
  void OnPhysicsStep() override { ++steps; }
  void OnNativeMessage(const std::string& method, const std::string& argument) override {
    heard = method + argument;
  }

  int steps = 0;
  std::string heard;
};

TEST_F(Frames, PhysicsKeepsItsRateAndNeverRunsAway) {
  auto& probe = NewObject().Add<Probe>();
  RunSeconds(1);
  // Fifty steps a second means a step of 0.02 s. The exchange also resets the count for the next
  // check.
  EXPECT_EQ(std::exchange(probe.steps, 0), 50);

  // An hour would owe 180,000 steps, but the frame runs only five.
  host().Advance(3600);
  RunFrames();
  EXPECT_EQ(std::exchange(probe.steps, 0), 5);

  Time::SetStep(8e-9f);
  RunFrames();
  EXPECT_EQ(probe.steps, 8);
}

TEST_F(Frames, AReleaseThatArrivesWithItsPressWaitsAFrame) {
  // Both arrive before the frame, yet it shows only the press, at the press's own position. The
  // release follows one frame later.
  host().Send({HostEvent::Kind::PointerPressed, {1, 2}});
  host().Send({HostEvent::Kind::PointerReleased, {3, 4}});
  RunFrames();
  EXPECT_TRUE(Input::pointerPressed() && !Input::pointerReleased());
  EXPECT_EQ(Input::pointerPosition(), Vec2(1, 2));
  RunFrames();
  EXPECT_TRUE(Input::pointerReleased() && !Input::pointerHeld());
}

TEST_F(Frames, TheNativeSideAnswersCallsAndSendsMessages) {
  auto& probe = NewObject("Receiver").Add<Probe>();
  NativeBridge::Provide("Phone", "ring", [](const NativeArguments& arguments) {
    NativeBridge::SendToScene("Receiver", "Rang", std::get<std::string>(arguments.at(0)));
    return true;
  });
  EXPECT_EQ(NativeBridge::Call("Phone", "ring", {"Twice"}), NativeValue(true));
  EXPECT_THROW(NativeBridge::Call("Phone", "fly"), std::runtime_error);
  // The message sent during the call is checked after a frame has run.
  RunFrames();
  EXPECT_EQ(probe.heard, "RangTwice");
}

TEST(Events, ListenersMayChangeTheListWhileItRuns) {
  Event<int> event;
  std::string calls;
  ListenerId second{};
  // The first round gives "ac": b is removed before its turn, and the new d must wait. The second
  // gives "acd", with the d added in the first round only.
  event.Add([&](int) {
    calls += 'a';
    event.Remove(second);
    event.Add([&](int) { calls += 'd'; });
  });
  second = event.Add([&](int) { calls += 'b'; });
  event.Add([&](int) { calls += 'c'; });
  event.Invoke(0);
  event.Invoke(0);
  EXPECT_EQ(calls, "acacd");
}

}  // namespace
}  // namespace engine
