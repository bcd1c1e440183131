/*
 * Follows objects from waking to destruction by having a behaviour write each hook it receives
 * into a list, which the test compares with the expected order. The list lives in the fixture and
 * the recorders hold a reference to it, so it has to outlive them. Other checks look objects up by
 * name or through references to see when they die as scenes are swapped or unloaded.
 */
#include "engine/scene/behaviour.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recorder final : public Behaviour {
 public:
  explicit Recorder(std::vector<std::string>& calls) : _calls(calls) {}

  // Runs inside OnFrame once the call is recorded, so a test can make the hook fail midway.
  Action onFrame;

 private:
  void OnWake() override { Record("wake"); }
  void OnEnabled() override { Record("enabled"); }
  void OnFirstFrame() override { Record("first"); }
  void OnPhysicsStep() override { Record("step"); }
  void OnFrame() override {
    Record("frame");
    if (onFrame) onFrame();
  }
  void OnAfterFrame() override { Record("after"); }
  void OnDisabled() override { Record("disabled"); }
  void OnDestroyed() override { Record("destroyed"); }
  void OnFocusChanged(bool focused) override { Record(focused ? "focus" : "blur"); }
  void OnQuit() override { Record("quit"); }

  void Record(const std::string& hook) { _calls.push_back(object().name() + " " + hook); }

  std::vector<std::string>& _calls;
};

class LifeCycle : public EngineTest {
 protected:
  // Quits while the list still exists. Members are destroyed before the base class, so hooks run
  // from there would write into a dead vector. A test may have quit already, which makes this a
  // second call.
  ~LifeCycle() override { QuitEngine(); }

  // Empties the list as well, so each check sees only the calls made since the last one.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
};

TEST_F(LifeCycle, HooksRunInOrderFromWakingToQuitting) {
  RunFrames();
  NewObject("a").Add<Recorder>(calls);
  EXPECT_THAT(TakeCalls(), ElementsAre("a wake", "a enabled"));
  // The expected list holds a whole frame though none is asked for here, with the focus change
  // ahead of the object's first frame.
  SetFocus(false);
  EXPECT_THAT(TakeCalls(), ElementsAre("a blur", "a first", "a step", "a frame", "a after"));
  QuitEngine();
  EXPECT_THAT(TakeCalls(), ElementsAre("a quit", "a disabled", "a destroyed"));
}

TEST_F(LifeCycle, ATemplateWakesOnlyOnceItIsWired) {
  const Template pair{"parent", [&](SceneObject& root) {
                        root.AddChild("child").Add<Recorder>(calls);
                        root.AddChild("hidden").Add<Recorder>(calls).object().SetActive(false);
                        root.Add<Recorder>(calls);
                        // Add on a live object wakes it at once, but inside the builder no hook
                        // may run until the whole tree stands.
                        EXPECT_THAT(calls, IsEmpty());
                      }};
  SceneObject& instance = NewObject().Instantiate(pair);
  // The parent comes first though its recorder was added last. The hidden child, switched off in
  // the builder, gets no hooks, not even when destroyed.
  EXPECT_THAT(TakeCalls(), ElementsAre("parent wake", "parent enabled", "child wake", "child enabled"));

  // The instance is active already, so this must not bring a second "enabled".
  instance.SetActive(true);
  instance.DestroyNow();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("parent disabled", "parent destroyed", "child disabled", "child destroyed"));
}

TEST_F(LifeCycle, AReferenceDiesWithItsTargetAndNeverNamesAnother) {
  const Ref<SceneObject> first = NewObject();
  first->Destroy();
  // Destroy, unlike DestroyNow, takes effect only as frames run, so the reference still holds
  // here.
  EXPECT_TRUE(first);
  RunFrames();
  // A new object might take the place of the old one, and the old reference must not come to name
  // it.
  NewObject();
  EXPECT_FALSE(first);
  EXPECT_THROW(first->name(), DeadRefError);
}

TEST_F(LifeCycle, AFaultyHookIsLoggedAndTheFrameGoesOn) {
  ExpectError("is missing or has been destroyed (in Recorder of \"a\")");
  auto& faulty = NewObject("a").Add<Recorder>(calls);
  faulty.onFrame = [self = Ref(faulty)] {
    self->object().DestroyNow();
    // The object is gone by now, so using the reference throws out of the hook. The other recorder
    // must still get its frame.
    self->SetEnabled(false);
  };
  NewObject("b").Add<Recorder>(calls);
  RunFrames();
  EXPECT_THAT(calls, testing::IsSupersetOf({"a destroyed", "b frame", "b after"}));
}

TEST_F(LifeCycle, AHeldSceneLoadWaitsAndThenSparesWhatIsKept) {
  Scenes::Register({"first", [](SceneObject& root) { root.AddChild("lost"); }});
  Scenes::Register({"second", [](SceneObject&) {}});
  Scenes::Register({"extra", [](SceneObject& root) { root.AddChild("added"); }});
  Scenes::Load(0);
  RunFrames();
  Scenes::KeepAcrossLoads(NewObject("kept"));

  const auto load = Scenes::LoadAsync("second");
  load->allowActivation = false;
  RunFrames(5);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_TRUE(Scenes::FindObject("lost"));

  load->allowActivation = true;
  // Asked for after the held load and finished in the same RunFrames call, so the scene added here
  // must survive the replacing of "first" by "second".
  Scenes::Load("extra", LoadMode::Additive);
  RunFrames();
  EXPECT_TRUE(load->done);
  // Indexes follow the order of registering: 0, 1, 2. A kept object belongs to no scene and
  // reports -1.
  EXPECT_EQ(Scenes::activeIndex(), 1);
  EXPECT_FALSE(Scenes::FindObject("lost"));
  EXPECT_EQ(Scenes::FindObject("kept")->sceneIndex(), -1);
  EXPECT_EQ(Scenes::FindObject("added")->sceneIndex(), 2);
}

TEST_F(LifeCycle, AnUnloadSaysWhenItsSceneIsGone) {
  Scenes::Register({"base", [](SceneObject&) {}});
  Scenes::Register({"overlay", [&](SceneObject& root) { root.AddChild("top").Add<Recorder>(calls); }});
  Scenes::Load("base");
  Scenes::Load("overlay", LoadMode::Additive);
  RunFrames();
  EXPECT_EQ(AwaitError(Scenes::UnloadAsync("base")),
            "No scene named \"base\" is loaded on top of the active one");
  EXPECT_EQ(AwaitError(Scenes::UnloadAsync("elsewhere")),
            "No scene named \"elsewhere\" is loaded on top of the active one");

  TakeCalls();
  const auto unload = Scenes::UnloadAsync("overlay");
  // The lookup happens when the unload resolves, so resolving too early would record "still
  // there".
  unload.Then([&] { calls.push_back(Scenes::FindObject("top") ? "still there" : "gone"); });
  EXPECT_TRUE(unload.pending());
  RunFrames();
  EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"top disabled", "top destroyed", "gone"}));
  EXPECT_TRUE(unload.resolved());
}

}  // namespace
}  // namespace engine
