/*
 * Builds the scenes in which SDK services are tried by hand, and returns them as one list. The
 * usual path is that a DemoScreen gives the page, the service's test component is added to its
 * screen and handed the labels or lights it reports in, and buttons call its methods. The sequence
 * test builds its own page because it shows an object in the world. The two A/B scenes share one
 * ABTesting object, which the first adds and the next finds kept.
 */
#include "content/scenes/demo_scenes.h"

#include "content/scenes/demo_screen.h"
#include "engine/render/builders/mesh_builder.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/tools/demos/analytics_test_script.h"
#include "game/tools/demos/datacache_test.h"
#include "game/tools/demos/demo_script_ab_testing.h"
#include "game/tools/demos/event_test.h"
#include "game/tools/demos/iap_test_behaviour.h"
#include "game/tools/demos/monetization_test_behaviour.h"
#include "game/tools/demos/sequence_test.h"
#include "game/tools/demos/test_shared_data.h"
#include "kits/ab_testing/ab_testing.h"

namespace content {
namespace {

using engine::SceneObject;

void BuildMonetizationTest(SceneObject& root) {
  const DemoScreen demo(root, "MonetizationTest", "MONETIZATION TEST");
  auto& test = demo.screen.Add<game::MonetizationTestBehaviour>();
  // The count sets the cell's height and has to match the Add calls below, four here.
  const StatusCell lights(demo, 4);
  test.InitStatus = lights.Add("Started");
  test.RewardedStatus = lights.Add("Rewarded ready");
  test.InterStatus = lights.Add("Interstitial ready");
  test.BannerStatus = lights.Add("Banner");
  using Test = game::MonetizationTestBehaviour;
  demo.AddButton("Show a rewarded ad", Tone::Ad).OnClick(test, &Test::DisplayRewarded);
  demo.AddButton("Show an interstitial").OnClick(test, &Test::DisplayInterstitial);
  demo.AddButton("Show the banner").OnClick(test, &Test::DisplayBanner);
  demo.AddButton("Show the consent pop-up").OnClick(test, &Test::DisplayGDPR);
}

void BuildIapTest(SceneObject& root) {
  const DemoScreen demo(root, "IapTest", "PURCHASES TEST");
  auto& test = demo.screen.Add<game::IapTestBehaviour>();
  const StatusCell lights(demo, 3);
  test.InitStatus = lights.Add("Started");
  test.NoAdsStatus = lights.Add("No ads owned");
  test.ConsomableStatus = lights.Add("Consumable owned");
  using Test = game::IapTestBehaviour;
  demo.AddButton("Buy no ads", Tone::Coins).OnClick(test, &Test::BuyNoAds);
  demo.AddButton("Buy the consumable", Tone::Coins).OnClick(test, &Test::BuyConso);
  demo.AddButton("Restore purchases").OnClick(test, &Test::RestorePurchases);
}

void BuildAnalyticsTest(SceneObject& root) {
  const DemoScreen demo(root, "AnalyticsTest", "ANALYTICS TEST");
  const Panel cell = demo.AddCell("Report", 150);
  Text::Literal(cell, "Sent", "One event of each kind, a purchase and a user property", theme::kSmall)
      .Colored(theme::kMuted)
      .Wrapped()
      .Sized(DemoScreen::kInner, 60)
      .At(ui::kTop, 0, -18);
  // The label shows the ellipsis until the script writes its outcome; the page has no buttons, so
  // nothing on it starts the run.
  demo.screen.Add<game::AnalyticsTestScript>().text =
      Text::Literal(cell, "Outcome", "…", theme::kLarge).At(ui::kBottom, 0, 24).label();
}

void AddAbTests(SceneObject& root) {
  using Velkor::Orvan::ABTesting::ABTesting;
  using Group = Velkor::Orvan::ABTesting::ABTestingConfig::Group;
  // At the top of the scene, so that the next scene keeps it; and once, so that coming back finds it kept.
  if (ABTesting::Existing()) return;
  // TestAds and inter20 are also the texts that BuildAbTestingDemo puts in its two fields, so a
  // rename here has to be made there too.
  root.AddChild("ABTesting").Add<ABTesting>().ABTestingConfigs = {
      {.ABTestName = "TestAds", .groups = {{"inter10", 1}, {"inter20", 1}, {"inter30", 1}}},
      {.ABTestName = "TestIap", .groups = {Group(0, 1), Group(1, 1)}}};
}

Text GroupsLabel(const DemoScreen& demo) {
  const Panel cell = demo.AddCell("Groups", 110);
  return Text::Literal(cell, "Groups", "", theme::kBody).Wrapped().Sized(DemoScreen::kInner, 80);
}

void BuildAbTestingDemo(SceneObject& root) {
  // Comes before the test component, so that the ABTesting object exists by the time that
  // component is added.
  AddAbTests(root);
  const DemoScreen demo(root, "ABTestingDemo", "A/B TESTS");
  auto& test = demo.screen.Add<game::DemoScriptABTesting>();
  test.text = GroupsLabel(demo).label();
  test.abAdsText = Text::Literal(demo.body, "AdsGroup", "", theme::kSmall)
                       .Colored(theme::kMuted)
                       .Wrapped()
                       .Sized(DemoScreen::kInner, 60)
                       .label();
  // Each field takes a caption of 30, a gap of 2 and a box of 60, 92 together. The first runs from
  // 10 to 102 and the second from 112 to 204, which leaves 18 at the bottom of 222.
  const Panel fields = demo.AddCell("Fields", 222);
  // Makes a caption with its text box below and returns a reference to the box's control, which is
  // what the component is given. The box starts with the given text, so the group can be set
  // without typing first.
  const auto field = [&fields](const char* name, const char* caption, float top, const char* text) {
    const Text above = Text::Literal(fields, std::string(name) + "Caption", caption, theme::kSmall)
                           .Colored(theme::kMuted)
                           .Aligned(ui::kLeftSide)
                           .Sized(DemoScreen::kInner, 30)
                           .At(ui::kTop, 0, top);
    const auto made = TextField(fields, name).Sized(DemoScreen::kInner, 60).Below(above, 2);
    made.control().SetText(text);
    return engine::Ref(made.control());
  };
  test.abTestingInput = field("TestName", "Test", -10, "TestAds");
  test.groupInput = field("GroupName", "Group", -112, "inter20");
  using Test = game::DemoScriptABTesting;
  demo.AddButton("Set the group", Tone::Go).OnClick(test, &Test::SetGroup);
  demo.AddButton("Next scene").OnClick(test, &Test::NextScene);
}

void BuildAbTestingKeptDemo(SceneObject& root) {
  const DemoScreen demo(root, "ABTestingKeptDemo", "A/B TESTS, KEPT");
  auto& test = demo.screen.Add<game::DemoScriptDontDestroyOnLoadABTesting>();
  test.txt = GroupsLabel(demo).label();
  demo.AddButton("Back").OnClick(test, &game::DemoScriptDontDestroyOnLoadABTesting::NextScene);
}

void BuildSharedDataTest(SceneObject& root) {
  const DemoScreen demo(root, "SharedDataTest", "SHARED DATA TEST");
  auto& test = demo.screen.Add<game::TestSharedData>();
  // Adds a cell with a fixed caption and returns the label of its value. The value reads kDisabled
  // until the component replaces it.
  const auto labelled = [&](const char* name, const char* caption) -> engine::Ref<ui::Label> {
    const Panel cell = demo.AddCell(name, 110);
    Text::Literal(cell, "Caption", caption, theme::kSmall).Colored(theme::kMuted).At(ui::kTop, 0, -16);
    return Text::Literal(cell, "Value", game::TestSharedData::kDisabled, theme::kBody)
        .At(ui::kBottom, 0, 20)
        .label();
  };
  test.defaultText = labelled("Default", "Kept on this device");
  test.sharedText = labelled("Shared", "Shared between games");
  using Test = game::TestSharedData;
  // The last argument is passed on to the method, so one method serves for adding and taking away.
  demo.AddButton("Add 1 on this device", Tone::Go).OnClick(test, &Test::IncrementDefaultValue, 1);
  demo.AddButton("Take 1 on this device").OnClick(test, &Test::IncrementDefaultValue, -1);
  demo.AddButton("Add 1 to the shared").OnClick(test, &Test::IncrementSharedValue, 1);
}

// Works without DemoScreen, whose ink backdrop would hide the square: this one stands in the
// world, 6 units before the camera, and the camera clears to ink instead.
void BuildSequenceTest(SceneObject& root) {
  SceneObject& eye = root.AddChild("Main Camera", {0, 0, -6});
  auto& camera = eye.Add<engine::Camera>();
  camera.clear = engine::Camera::Clear::SolidColor;
  camera.backgroundColor = theme::kInk;

  engine::MeshBuilder quad;
  quad.Quad({-1.5f, -1.5f, 0}, {-1.5f, 1.5f, 0}, {1.5f, 1.5f, 0}, {1.5f, -1.5f, 0});
  SceneObject& faded = root.AddChild("Quad", {0, -.4f, 0});
  faded.Add<engine::MeshRenderer>(std::make_shared<engine::Mesh>(quad.Take()),
                                  engine::Material::Unlit("Faded", theme::kCoral));
  auto& test = faded.Add<game::SequenceTest>();

  const Box screen = Screen(root, "SequenceTest", Order::Race);
  Text::Literal(screen, "Title", "SEQUENCE TEST", theme::kTitle)
      .Sized(theme::kDeveloperTitleWidth, theme::kTitle)
      .At(ui::kTop, 0, -50);
  const Text caption =
      Text::Literal(screen, "Caption", "The square fades out, a tenth a frame", theme::kSmall)
          .Colored(theme::kMuted)
          .At(ui::kBottom, 0, 60);
  Button::Blank(screen, "Fade again", Tone::Plain)
      .Above(caption, 20)
      .OnClick([test = engine::Ref(test)] {
        // While f is above 0 the last fade counts as still running, and the tap is dropped so that
        // two fades do not work on the same value. Otherwise f goes back to 1, and at a tenth a
        // frame the square is gone in about ten frames.
        if (test->f > 0) return;
        test->f = 1;
        test->Fade();
      })
      .AddText("Caption", "Fade again", theme::kBody);
}

void BuildEventTest(SceneObject& root) {
  const DemoScreen demo(root, "EventTest", "EVENT TEST");
  demo.screen.Add<game::EventTest>();
  // The two components are not introduced to each other here; EventTest is added first, so it is
  // in place before a button can trigger.
  auto& buttons = demo.screen.Add<game::ButtonScript>();
  demo.AddButton("Trigger, shown", Tone::Go).OnClick(buttons, &game::ButtonScript::TriggerAndShouldShow);
  demo.AddButton("Trigger, filtered out").OnClick(buttons, &game::ButtonScript::TriggerAndShouldNotShow);
}

void BuildDataCacheTest(SceneObject& root) {
  const DemoScreen demo(root, "DataCacheTest", "USER DATA TEST");
  // Adding the component is all the wiring there is: it is given no label, and its results go to
  // the log.
  demo.screen.Add<game::datacacheTest>();
  const Panel cell = demo.AddCell("About", 150);
  Text::Literal(cell, "About",
                "Stores, pushes and pulls records, and writes again after 30 and 61 seconds. See the log.",
                theme::kSmall)
      .Colored(theme::kMuted)
      .Wrapped()
      .Sized(DemoScreen::kInner, 110);
}

}  // namespace

std::vector<engine::Template> DemoScenes() {
  // The A/B scenes take their names from constants on their components, so that the name a scene
  // is listed under and the one those components hold cannot drift apart.
  return {{"MonetizationTest", BuildMonetizationTest},
          {"IapTest", BuildIapTest},
          {"AnalyticsTest", BuildAnalyticsTest},
          {game::DemoScriptABTesting::kScene, BuildAbTestingDemo},
          {game::DemoScriptDontDestroyOnLoadABTesting::kScene, BuildAbTestingKeptDemo},
          {"SharedDataTest", BuildSharedDataTest},
          {"SequenceTest", BuildSequenceTest},
          {"EventTest", BuildEventTest},
          {"DataCacheTest", BuildDataCacheTest},
          PopupExampleScene(),
          CrossPromoDemoScene()};
}

}  // namespace content
