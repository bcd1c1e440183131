/*
 * Exercises helpers that act on live scene objects: transforms, delayed calls, animators, scene
 * loading, device checks and asset bundles. Where a helper takes a callback, a test usually passes
 * the fixture's `mark`, moves time on with RunSeconds or RunFrames, and compares `marks`, which
 * shows both whether and how often it ran. The durations are chosen to fall clearly before or
 * after the moment under test.
 */
#include "foundation/util/animation/animation_behaviour.h"
#include "foundation/util/animation/animator_controller_extensions.h"
#include "foundation/util/animation/animator_utils.h"
#include "foundation/util/asset_bundle_extensions.h"
#include "foundation/util/device_detector.h"
#include "foundation/util/scene/camera_resizer.h"
#include "foundation/util/scene/disabler.h"
#include "foundation/util/scene/scene_controller.h"
#include "foundation/util/scene/solo_behaviour_extensions.h"
#include "foundation/util/scene/transform_utils.h"
#include "tests/support/engine_test.h"

namespace Velkor::Tools {
namespace {

using namespace engine;
using Clips = foundation::AnimatorControllerExtensions;
using Extensions::TransformUtils;
using Hullan::Tools::Extensions::SoloBehaviourExtensions;

class SceneHelpers : public EngineTest {
 protected:
  // Two layers, each with a resting state of 2 seconds and a clip started by the trigger of the
  // same name. Hop lasts .5 seconds on layer 0 and Wink 1 second on layer 1, so timing tells which
  // of them ended.
  Animator& NewAnimator() {
    AnimatorGraph graph;
    graph.State(Clip("Idle").Lasting(2)).Triggered(Clip("Hop").Lasting(.5f));
    graph.NewLayer().State(Clip("Calm").Lasting(2)).Triggered(Clip("Wink").Lasting(1));
    return NewObject().Add<Animator>(graph);
  }

  Ref<Behaviour> owner = NewObject().Add<Behaviour>();
  int marks = 0;
  const Action mark = [this] { ++marks; };
};

TEST_F(SceneHelpers, SettersKeepTheCoordinatesTheyAreNotGiven) {
  constexpr float kKeep = TransformUtils::kKeep;
  // With the parent turned, local and world axes differ, and a setter that mixes them up is
  // caught.
  owner->transform().SetRotation(FromEuler({0, 0, 40}));
  Transform& child =
      owner->object().AddChild("Child", {1, 2, 3}).transform().SetLocalRotation(FromEuler({10, 0, 20}));
  TransformUtils::SetLocalRotation(child, kKeep, 90);
  EXPECT_LT(glm::distance(ToEuler(child.localRotation()), Vec3(10, 90, 20)), 1e-2);
  // World coordinates: under the turned parent, changing just the local y would shift the world x
  // too.
  const Vec3 before = child.position();
  TransformUtils::SetPosition(child, kKeep, 5);
  EXPECT_LT(glm::distance(child.position(), Vec3(before.x, 5, before.z)), 1e-4);
  TransformUtils::SetScaleY(child, 3);
  EXPECT_EQ(child.localScale(), Vec3(1, 3, 1));
}

TEST_F(SceneHelpers, AWalkVisitsTheChildrenThatWereThere) {
  for (int i = 0; i < 3; ++i) owner->object().AddChild("Child");
  // Each visit destroys its child and adds another. A walk over the live list could skip children
  // or go on without end, so the list has to be taken beforehand.
  TransformUtils::ForAllChildren(owner->object(), [&](SceneObject& child) {
    ++marks;
    child.DestroyNow();
    owner->object().AddChild("Late");
  });
  EXPECT_EQ(marks, 3);
}

TEST_F(SceneHelpers, WaitsKeepTheirClockAndEndWithTheirObject) {
  Time::SetScale(0);
  // A delay of zero and a condition that already holds call back at once, before any frame runs.
  SoloBehaviourExtensions::ExecuteWithDelay(*owner, 0, mark);
  SoloBehaviourExtensions::Wait(*owner, [] { return true; }, mark);
  EXPECT_EQ(marks, 2);

  // After a second with game time stopped, only the delay that passes `true` has fired, as it
  // counts real time: 2 + 1 = 3.
  SoloBehaviourExtensions::ExecuteWithDelay(*owner, .5f, mark);
  SoloBehaviourExtensions::ExecuteWithDelay(*owner, .5f, mark, true);
  SoloBehaviourExtensions::Wait(*owner, [] { return Time::scale() > 0; }, mark);
  RunSeconds(1);
  EXPECT_EQ(marks, 3);

  // Deactivating the object ends the two waits still pending. Time runs again afterwards, which
  // would otherwise satisfy both.
  owner->object().SetActive(false);
  Time::SetScale(1);
  RunSeconds(1);
  EXPECT_EQ(marks, 3);
}

TEST_F(SceneHelpers, TheNextClipIsThatOfTheLayerAsked) {
  Animator& animator = NewAnimator();
  // Hop ends on layer 0 within the first 1.5 seconds and must not count, and Calm needs 2 seconds,
  // so it has not ended either. Wink then starts and lasts 1 second: .9 is too early, 1.1 is
  // enough.
  Clips::OnNextClipFinished(animator, 1, mark);
  animator.SetTrigger("Hop");
  RunSeconds(1.5);
  animator.SetTrigger("Wink");
  RunSeconds(.9);
  EXPECT_EQ(marks, 0);
  RunSeconds(.2);
  EXPECT_EQ(marks, 1);
}

TEST_F(SceneHelpers, WaitingOnAnAnimatorEndsWithItsClipOrQuietlyWithItself) {
  Animator& animator = NewAnimator();
  const TaskHandle played =
      owner->StartTask(Extensions::AnimatorUtils::PlayAndWaitAnimationEnd(animator, "Hop"));
  // Hop lasts .5 seconds, so the task is checked at .4 and again at .6.
  RunSeconds(.4);
  EXPECT_TRUE(played.running());
  RunSeconds(.2);
  EXPECT_FALSE(played.running());

  const TaskHandle cut =
      owner->StartTask(Extensions::AnimatorUtils::PlayAndWaitAnimationEnd(animator, "Idle"));
  Clips::OnNextClipFinished(animator, mark);
  // The task belongs to `owner`, which lives on, so it has to notice by itself that the animator
  // is gone. The clip did not finish, so `mark` must not be called.
  animator.object().Destroy();
  RunFrames(3);
  EXPECT_FALSE(cut.running());
  EXPECT_EQ(marks, 0);
}

TEST_F(SceneHelpers, ClipsAreReplacedByNameAndStatesStartWhereTheyAreTold) {
  Animator& animator = NewAnimator();
  const auto graph = Clips::GetOverrideController(*animator.graph());
  const auto first = std::make_shared<const Clip>(Clip("First").Lasting(1)),
             second = std::make_shared<const Clip>("Second");
  // The last entry for a name wins, so Hop plays `first`, and a name the graph does not have is
  // ignored. Idle, which is not listed, keeps no replacement.
  Clips::ReplaceAllAnimationsBy(*graph, {{"Hop", second}, {"Unknown", second}, {"Hop", first}});
  EXPECT_EQ(Clips::AnimationClipOverrides(*graph).Get("Idle"), nullptr);
  animator.SetGraph(graph);

  // Inactive while the component is added, so that its fields are set before it starts the state
  // on activation.
  animator.object().SetActive(false);
  auto& starter = animator.object().Add<foundation::AnimationBehaviour>();
  starter._fullPathHash = "Hop";
  starter._startAt = .5f;
  animator.object().SetActive(true);
  // The state is still found as Hop, but it plays the replacement clip. No frame has run since, so
  // the time is exactly the given .5.
  EXPECT_EQ(Clips::GetCurrentClipInfo(animator)->clip, first);
  EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, .5f);
}

// Notes where it stood when InitScene ran, which shows whether the scene had been placed by then.
struct Overlay final : Scenix::ASceneController {
  void InitScene() override { initialisedAt = transform().position(); }

  Vec3 initialisedAt{};
};

TEST_F(SceneHelpers, AnAddedSceneIsPlacedAndMergedBeforeItStarts) {
  Scenes::Register({"Base", [](SceneObject&) {}});
  Scenes::Register({"Overlay", [](SceneObject& root) { root.AddChild("First").Add<Overlay>(); }});
  // An unknown name throws from the call itself, not later through the promise.
  EXPECT_THROW(Overlay::LoadSceneAsync("Unknown", false), std::invalid_argument);
  // Merging puts the loaded root under the active one; otherwise it stays outside.
  for (const bool merge : {false, true}) {
    const auto loaded = Overlay::LoadSceneAsync("Overlay", {1, 2, 3}, merge);
    RunFrames(3);
    EXPECT_EQ(loaded.value()->Require<Overlay>().initialisedAt, Vec3(1, 2, 3));
    EXPECT_EQ(loaded.value()->IsWithin(Scenes::ActiveRoot()), merge);
  }
}

TEST_F(SceneHelpers, ObjectsAdaptToTheDevice) {
  host().window = {1080, 2400};
  const Ref adapted = Scenes::ActiveRoot().Instantiate({"Adapted", [](SceneObject& root) {
                                                          root.Add<Scenix::CameraResizer>().cam =
                                                              root.Add<Camera>();
                                                          root.Add<Scenix::Disabler>().showOnIOS = true;
                                                        }});
  // Checked before any frame runs, because the object is gone after one: it is set to show on iOS
  // alone. 2400 / 1080 is 1.25 times 16 / 9, and the size of 5 grows by that same factor.
  EXPECT_FLOAT_EQ(adapted->Require<Camera>().orthographicSize, 5 * 1.25f);
  RunFrames();
  EXPECT_FALSE(adapted);

  using enum DeviceDetector::DEVICE_TYPE;
  // At 100 dots per inch, 250 by 600 has a diagonal of exactly 650 pixels, or 6.5 inches, and
  // still counts as a phone. One more pixel of width passes the limit.
  for (auto [window, type] : {std::pair{IVec2(250, 600), PHONE}, {{251, 600}, TABLET}}) {
    host().window = window;
    host().deviceInfo.dotsPerInch = 100;
    // The type is settled per engine start, so window and density must be set first; the later
    // change to 1 by 1 has no effect.
    StartEngine();
    EXPECT_EQ(DeviceDetector::GetDeviceType(), type);
    host().window = {1, 1};
    EXPECT_EQ(DeviceDetector::GetDeviceType(), type);
  }
}

TEST_F(SceneHelpers, ABundleTellsAMissingEntryFromOneOfAnotherType) {
  using Extensions::AssetBundleExtensions;
  const auto bundle = std::make_shared<AssetBundle>(BundleArchive::Pack({{"note.txt", "hello"}}));
  std::shared_ptr<Color> wrong;
  // True means that the entry exists; the null pointer says that it is not a Color. A missing
  // entry gives false.
  EXPECT_TRUE(AssetBundleExtensions::TryGetObject(*bundle, "note.txt", wrong));
  EXPECT_FALSE(wrong);
  std::optional<Promise<std::shared_ptr<std::string>>> request;
  EXPECT_FALSE(AssetBundleExtensions::TryGetObjectAsync(*bundle, "other.txt", request));
  ASSERT_TRUE(AssetBundleExtensions::TryGetObjectAsync(*bundle, "note.txt", request));
  EXPECT_EQ(*Await(*request), "hello");
}

}  // namespace
}  // namespace Velkor::Tools
