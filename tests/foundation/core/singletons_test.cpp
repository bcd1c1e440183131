/*
 * Covers four singleton bases that differ in where the instance comes from: a component found or
 * made in the scene, a manager with a tag and a back-end, a plain object built through a hidden
 * constructor, and a settings object loaded as a resource. The sample types count or record their
 * initialisation, so a test can tell one set-up from two. Scene loads and engine restarts mark how
 * long an instance has to last.
 */
#include "foundation/core/scenix_singleton.h"
#include "foundation/core/scriptable_singleton.h"
#include "foundation/core/solo_singleton.h"
#include "foundation/core/varnex_singleton.h"
#include "tests/support/engine_test.h"

namespace sample {

struct Keeper : foundation::ScenixSingleton<Keeper> {};

struct Backend {};
struct PayManager : Varnex::Extend::SoloSingleton<PayManager, Backend, Backend> {
  // Appends instead of assigning, so that a second initialisation would show as a repeated tag.
  void init() override { inits += mInterface ? mTag : "no back-end"; }
  std::string inits;
};

class Bridge : public Varnex::Extend::Singleton<Bridge> {
 public:
  // Puts a new instance at 1, which tells it apart from one that was already in use.
  void OnSingletonInit() override { ++uses; }
  int uses = 0;

 private:
  // The constructor is private, as the base demands, so the creator needs friendship to call it.
  friend class Varnex::Extend::SingletonCreator;
  Bridge() = default;
};
// Its implicit constructor is public, which is what makes Instance throw.
struct OpenBridge : Varnex::Extend::Singleton<OpenBridge> {};

struct Tuning : System::ScriptableSingleton<Tuning> {
  int speed = 1;
};

namespace {

class Singletons : public EngineTest {
 protected:
  void LoadAnotherScene() {
    engine::Scenes::Load(engine::Scenes::Register({"Other", [](engine::SceneObject&) {}}));
    RunFrames();
  }
};

TEST_F(Singletons, ASceneSingletonIsFoundOrMadeAndKeptAcrossLoads) {
  EXPECT_EQ(Keeper::Existing(), nullptr);
  const engine::Ref placed = NewObject("Placed").Add<Keeper>();
  EXPECT_EQ(placed, Keeper::Instance());
  LoadAnotherScene();
  EXPECT_EQ(placed, Keeper::Instance());
  // Instance was called twice, but the find is logged only the first time.
  EXPECT_EQ(CountLogged("[ScenixSingleton] Using instance already created: Placed"), 1);

  placed->object().DestroyNow();
  const engine::Ref made = Keeper::Instance();
  LoadAnotherScene();
  // An instance that had to be made sits on an object named after its qualified type, with a
  // leading tilde.
  EXPECT_EQ(made->object().name(), "~sample.Keeper");
}

TEST_F(Singletons, OfSeveralTheFirstIsUsedAndANestedOneStaysWhereItIs) {
  engine::SceneObject& panel = NewObject();
  panel.AddChild("Nested").Add<Keeper>();
  // An instance below another object is not moved to the root.
  EXPECT_EQ(Keeper::Instance().object().parent(), &panel);
  panel.DestroyNow();

  ExpectError("there should never be more than 1 singleton!");
  ExpectError("More than 1!");
  for (const char* name : {"First", "Second"}) NewObject(name).Add<Keeper>().object().Add<PayManager>();
  EXPECT_EQ(Keeper::Instance().object().name(), "First");
  // Two managers are an error, and the one returned has not been initialised.
  EXPECT_EQ(PayManager::Instance().inits, "");
}

TEST_F(Singletons, AManagerGetsItsObjectTagAndBackEndOnce) {
  PayManager::Instance();
  LoadAnotherScene();
  EXPECT_EQ(PayManager::Instance().inits, "Pay");
  EXPECT_EQ(PayManager::Instance().object().name(), "PayManager");
}

TEST_F(Singletons, APublisherSingletonNeedsAHiddenConstructorAndLastsUntilDisposed) {
  ++Bridge::Instance().uses;
  // 1 from the initialisation plus 1 from the line above; the second access does not initialise
  // again.
  EXPECT_EQ(Bridge::Instance().uses, 2);
  Bridge::Instance().Dispose();
  EXPECT_EQ(Bridge::Instance().uses, 1);
  EXPECT_THAT([] { OpenBridge::Instance(); },
              testing::ThrowsMessage<std::logic_error>(
                  testing::StrEq("Non-Public Constructor() not found! in sample.OpenBridge")));
}

TEST_F(Singletons, ASettingsAssetIsLoadedByItsShortNameOrHasItsDefaults) {
  EXPECT_EQ(Tuning::Instance().speed, 1);
  // A new run comes between the two reads, so the asset is not hidden by the instance of defaults
  // handed out above.
  StartEngine();
  engine::Resources::Register<Tuning>("HullanData/Tuning",
                                      [] { return std::make_shared<Tuning>(Tuning{.speed = 2}); });
  EXPECT_EQ(Tuning::Instance().speed, 2);
}

}  // namespace
}  // namespace sample
