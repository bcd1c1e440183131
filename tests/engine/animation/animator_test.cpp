/*
 * Runs animators on a small scene and checks the poses, states and events they leave. The
 * fixture's root carries the Animator and its child "Arm" is what the clips move, so x() mostly
 * tells which clip plays and how far it is. Expected values rest on frames of a sixtieth of a
 * second: RunFrames(30) is half of a one-second clip.
 */
#include "engine/animation/animator.h"

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Lamp final : Component {
  Color tint = kWhite;
};

/// Moves "Arm" along x at an even pace.
Clip Slide(std::string name, float from, float to, float seconds = 1) {
  return Clip(std::move(name)).Move("Arm", {{0, {from, 0}}, {seconds, {to, 0}, Ease::Linear}});
}

// Still a second long, so a Then link leaves it after that time.
Clip Hold(std::string name, float x) { return Slide(std::move(name), x, x); }

class Animation : public EngineTest {
 protected:
  Animator& Play(const AnimatorGraph& graph) { return root.Add<Animator>(graph); }
  float x() const { return arm.transform().localPosition().x; }
  Action Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }

  SceneObject& root = NewObject();
  // Made from root, so it has to be declared after it.
  SceneObject& arm = root.AddChild("Arm");
  std::vector<std::string> notes;
};

TEST(Track, EveryEaseHitsItsKeysAndASplineKeepsItsSpeedAcrossTheLoop) {
  for (int ease = 0; ease <= static_cast<int>(Ease::Spline); ++ease) {
    EXPECT_NEAR(Eased(Ease{ease}, 0), 0, 1e-6) << ease;
    EXPECT_NEAR(Eased(Ease{ease}, 1), 1, 1e-6) << ease;
  }
  constexpr Ease kSpline = Ease::Spline;
  const Track wave{.keys = {{0, 0}, {1, 1, kSpline}, {2, 0, kSpline}, {3, -1, kSpline}, {4, 0, kSpline}}};
  // Across the seam the neighbours of key 0 are -1 and 1, two seconds apart, which gives a slope
  // of 1 and about .01 after .01 s. Unlooped, the curve starts flat.
  EXPECT_NEAR(wave.Sample(.01f, true).x, .01f, 1e-3);
  EXPECT_NEAR(wave.Sample(3.99f, true).x, -.01f, 1e-3);
  EXPECT_NEAR(wave.Sample(.01f, false).x, 0, 1e-3);
}

TEST_F(Animation, DrivesTransformsFromRestAndAnyPropertyAndRebindUndoesIt) {
  arm.transform().SetLocalPosition({10, 0, 0}).SetLocalScale(Vec3(2));
  auto& lamp = arm.Add<Lamp>();
  auto& animator = Play(AnimatorGraph().State(Slide("All", 0, 2)
                                                  .Turn("Arm", {{0, 0}, {1, {0, 360}, Ease::Linear}})
                                                  .Scale("Arm", {{0, 1}, {1, 3}})
                                                  .Move("Missing", {{0, 1}})
                                                  .Animate("Arm", PropertyOf<&Lamp::tint>(), {{0, kBlack}})));
  // Halfway, the clip's values combine with the rest pose: 10 + 1 for x, half a turn, and scale 2
  // * 2 = 4. The tint is replaced outright, and the track for the absent "Missing" disturbs none
  // of this.
  RunFrames(30);
  EXPECT_NEAR(x(), 11, 1e-3);
  EXPECT_NEAR(arm.transform().forward().z, -1, 1e-3);
  EXPECT_NEAR(arm.transform().localScale().y, 4, 1e-2);
  EXPECT_EQ(lamp.tint, kBlack);

  // Disabled first, or the next frame would pose the arm again and hide what Rebind restored.
  animator.SetEnabled(false);
  animator.Rebind();
  RunFrames();
  EXPECT_EQ(x(), 10);
  EXPECT_EQ(lamp.tint, kWhite);
}

TEST_F(Animation, ATriggerWaitsUntilItIsUsedAndIsLostOnAnInactiveObject) {
  auto& animator = Play(AnimatorGraph()
                            .State(Slide("Open", 0, 1))
                            .State(Hold("Idle", 1))
                            .State(Hold("Shut", 5))
                            .Then("Open", "Idle")
                            .Link({.from = {"Idle"}, .to = "Shut", .when = {OnTrigger("Close")}}));
  // Set during "Open", which has no link for it, the trigger stays pending until "Idle" uses it
  // up.
  animator.SetTrigger("Close");
  animator.SetTrigger("Unknown");
  RunSeconds(1.2);
  EXPECT_EQ(x(), 5);
  EXPECT_FALSE(animator.GetBool("Close"));

  // One trigger is pending when the object goes inactive and one is set while it is; neither
  // survives, so the restarted graph stops at "Idle".
  animator.SetTrigger("Close");
  root.SetActive(false);
  animator.SetTrigger("Close");
  root.SetActive(true);
  EXPECT_EQ(animator.CurrentState().name, "Open");
  RunSeconds(1.2);
  EXPECT_EQ(animator.CurrentState().name, "Idle");
}

TEST_F(Animation, AnInterruptedCrossFadeDoesNotJump) {
  auto& animator =
      Play(AnimatorGraph().State(Hold("A", 0)).Triggered(Hold("B", 10), 1).Triggered(Hold("C", -10), 1));
  animator.SetTrigger("B");
  RunFrames(30);
  EXPECT_NEAR(x(), 5, 1e-2);
  animator.SetTrigger("C");
  RunFrames();
  // The new fade starts from the blended 5, not from B's 10: one frame towards -10 moves it by 15
  // / 60 = .25.
  EXPECT_NEAR(x(), 5, .3);
  RunFrames(61);
  EXPECT_EQ(x(), -10);
}

TEST_F(Animation, ABlendFollowsItsParameterAndAPickKeepsItsChoice) {
  auto& animator = Play(AnimatorGraph()
                            .Blend("Blend", "n", {{0, Slide("Slow", 0, 0, 2)}, {4, Slide("Fast", 8, 8, 1)}})
                            .Pick("Pick", "n", {Hold("Zero", 20), Hold("One", 21)}));
  // Values outside 0 to 4 clamp to the end clips; 1 is a quarter of the way, so 8 / 4 = 2.
  for (auto [n, expected] : {std::pair{-1.f, 0.f}, {9.f, 8.f}, {1.f, 2.f}}) {
    animator.SetFloat("n", n);
    RunFrames();
    EXPECT_FLOAT_EQ(x(), expected);
  }
  // Lengths blend by the same weights: .75 * 2 + .25 * 1.
  EXPECT_FLOAT_EQ(animator.CurrentState().length, 1.75f);

  animator.Play("Pick");
  // The pick was made while n was still 1, so this change must not move it to "Zero".
  animator.SetFloat("n", 0);
  RunFrames();
  EXPECT_EQ(x(), 21);
  EXPECT_EQ(animator.CurrentClips().front().clip->name(), "One");
}

TEST_F(Animation, AnUpperLayerPrevailsOnlyWhileItAnimates) {
  auto& animator = Play(AnimatorGraph()
                            .State(Hold("Base", 1))
                            .NewLayer()
                            .State(Clip("Nothing"))
                            .Triggered(Hold("Bump", 7))
                            .Then("Bump", "Nothing"));
  // "Nothing" has no tracks, so the base layer shows through until "Bump" plays and again once its
  // second is over.
  animator.SetTrigger("Bump");
  RunFrames();
  EXPECT_EQ(x(), 7);
  RunSeconds(1.1);
  EXPECT_EQ(x(), 1);
}

TEST_F(Animation, EventsFireOnceALapInOrderEvenOnStoppedGameTimeAndMayHideTheirObject) {
  Time::SetScale(0);
  auto& animator =
      Play(AnimatorGraph()
               .State(Clip("Loop").AtEnd(Note("end")).At(0, Note("start")).Lasting(.1f).Looping())
               .Triggered(Slide("Close", 0, 3).AtEnd(Callback(root, &SceneObject::SetActive, false))));
  RunFrames(10);
  EXPECT_THAT(notes, ElementsAre("start"));
  animator.timeBase = TimeBase::Real;
  // One frame now advances 14 / 60 = .233 s, two laps of .1 s and a part of a third, hence two
  // more end and start pairs.
  animator.speed = 14;
  RunFrames();
  EXPECT_THAT(notes, ElementsAre("start", "end", "start", "end", "start"));

  animator.SetTrigger("Close");
  // Five such frames last 1.17 s, past the end of the slide. Its event deactivates root, yet the
  // final pose must have been written.
  RunFrames(5);
  EXPECT_FALSE(root.active());
  EXPECT_EQ(x(), 3);
}

TEST_F(Animation, ACosmeticAnimatorPosesOnlyFramesThatAreDrawn) {
  Play(AnimatorGraph().State(Slide("Go", 0, 1).AtEnd(Note("end")))).cosmetic = true;
  RunSeconds(1.1);
  // Undrawn frames still advance time and fire events; the first drawn one catches up with the
  // pose.
  EXPECT_EQ(x(), 0);
  EXPECT_THAT(notes, ElementsAre("end"));
  host().drawFrames = true;
  RunFrames();
  EXPECT_EQ(x(), 1);
}

TEST_F(Animation, AnOverrideReplacesAClipThatIsPlaying) {
  const auto graph = std::make_shared<OverrideGraph>(AnimatorGraph().State(Hold("Idle", 1)));
  root.Add<Animator>(graph);
  RunFrames();
  // Overrides are keyed by the original clip, and the running animator shares this graph, so the
  // swap shows without replaying the state.
  graph->ApplyOverrides({{graph->overrides().front().first, std::make_shared<Clip>(Hold("Other", 4))}});
  RunFrames();
  EXPECT_EQ(x(), 4);
}

}  // namespace
}  // namespace engine
