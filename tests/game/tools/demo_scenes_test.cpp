/*
 * Opens each demo scene by name and works it through its buttons, then compares the labels, lights
 * and log lines with what its services should have answered. Ads and purchases are refused in
 * these runs, so those tests count refusals and check that no success is reported. Others follow
 * state through a scene change, a reload or a stretch of simulated time. Log counts run from the
 * launch, so later expectations in a test include what earlier taps wrote.
 */
#include "content/ui/theme.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/probe.h"
#include "game/tools/demos/demo_script_ab_testing.h"
#include "game/tools/demos/demo_support.h"
#include "game/tools/demos/sequence_test.h"
#include "kits/ab_testing/ab_testing.h"
#include "kits/shop/shop_controller.h"
#include "sdk/core/user_data/data_save.h"
#include "sdk/monetization/cross_promotion/cross_promotion_views.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using engine::Color;
namespace theme = content::theme;
using engine::ui::TextOf;
using testing::HasSubstr;
using testing::MatchesRegex;

// The class name runs straight into the message without a space, as it is logged; the tests match
// this text, so it has to stay exact.
constexpr const char* kAdsRefused = "Velkor.Services.Monetization.Ads.AdsManagerDidn't initialized correctly";
constexpr const char* kPurchasesRefused = "Velkor.Services.Monetization.IAP.IAPManagerNot initialized";

/// The largest difference of the colour channels.
float Apart(Color a, Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class DemoScenes : public GameTest {
 protected:
  // A light tells its state by colour alone, so the tests compare it with the kYes, kNo and
  // kWaiting of the demos.
  static Color ColourOf(std::string_view name) {
    return engine::Ref(engine::ui::FindShown(name))->Require<engine::ui::Image>().color();
  }
};

TEST_F(DemoScenes, TheMonetizationLightsSayWhatStartedAndEachAdIsRefusedOnce) {
  // Set before the launch, after which the consent pop-up is up and has to be accepted before the
  // buttons can be used.
  host().deviceInfo.timeZone = "Europe/Paris";
  AllowError(kAdsRefused);
  Launch("MonetizationTest");
  TapOn("consent.accept_all", 1);
  EXPECT_EQ(ColourOf("StartedLight"), demos::kNo);
  EXPECT_EQ(ColourOf("Rewarded readyLight"), demos::kYes);
  EXPECT_EQ(ColourOf("Interstitial readyLight"), demos::kNo);
  EXPECT_EQ(ColourOf("BannerLight"), demos::kWaiting);

  // Nothing is refused by the launch itself, so the count starts at 0 and has to grow by exactly
  // one with each button.
  int refusals = 0;
  for (const char* button : {"Show a rewarded ad", "Show an interstitial", "Show the banner"}) {
    TapOn(button, .2);
    EXPECT_EQ(CountLogged(kAdsRefused), ++refusals) << button;
  }
  EXPECT_EQ(CountLogged("Result "), 0);
  // A refused ad has to be handled by the scene and not left as a rejection that nobody caught.
  EXPECT_EQ(CountLogged("Unhandled rejection"), 0);

  // If the pop-up were still open from the start, the check after the tap would prove nothing.
  ASSERT_FALSE(engine::ui::IsShown("consent.save"));
  TapOn("Show the consent pop-up", 1);
  EXPECT_TRUE(engine::ui::IsShown("consent.save"));
}

TEST_F(DemoScenes, ThePurchaseLightsAskTwiceASecondAndTheLogHearsOnceOfEachRefusal) {
  AllowError(kPurchasesRefused);
  Launch("IapTest");
  // At two questions a second the lights ask about six times in 3 seconds, yet the log may hold
  // only one refusal.
  RunSeconds(3);
  EXPECT_EQ(ColourOf("StartedLight"), demos::kNo);
  EXPECT_EQ(ColourOf("No ads ownedLight"), demos::kNo);
  EXPECT_EQ(ColourOf("Consumable ownedLight"), demos::kNo);
  EXPECT_EQ(CountLogged(kPurchasesRefused), 1);

  // Starts at 1 for the refusal that the lights have already caused. Each button is then logged
  // again, as a tap is a new request.
  int refusals = 1;
  for (const char* button : {"Buy no ads", "Buy the consumable", "Restore purchases"}) {
    TapOn(button, .2);
    EXPECT_EQ(CountLogged(kPurchasesRefused), ++refusals) << button;
  }
  // Counts are not negative, so a sum of 0 means that neither text was logged.
  EXPECT_EQ(CountLogged("Result No Ads") + CountLogged("Restored"), 0);
}

TEST_F(DemoScenes, TheAnalyticsTestSaysThatAllItsReportsWentOut) {
  Launch("AnalyticsTest");
  EXPECT_EQ(TextOf("Outcome"), "Success!");
  EXPECT_EQ(engine::Ref(engine::ui::FindShown("Outcome"))->Require<engine::ui::Label>().color(), demos::kYes);
}

TEST_F(DemoScenes, AGroupSetInTheFirstAbSceneIsShownByTheSecondWhichKeepsItsTests) {
  Launch(DemoScriptABTesting::kScene);
  // The group may differ from run to run, so the pattern takes inter10, inter20 or inter30, and A
  // or B. It has to match the whole text.
  EXPECT_THAT(TextOf("Groups/Groups"), MatchesRegex("TestAds : 'inter[123]0'\nTestIap : '[AB]'"));
  const std::string group = Velkor::Orvan::ABTesting::ABTesting::GetABGroupDataCache("TestAds");
  EXPECT_EQ(TextOf("AdsGroup"), "[" + group + "] User is in " + group + " group, had some awesome code here");

  auto& demo = Find<DemoScriptABTesting>();
  // Each row holds a test, a group and the error that the tap logs. A group that the test lacks,
  // such as inter40, and an unknown test both log "null". The valid row between them shows that a
  // refusal does not block the next change.
  for (const auto& [test, wanted, logged] : {std::tuple{"TestAds", "inter30", "inter30"},
                                             {"TestAds", "inter40", "null"},
                                             {"TestAds", "inter30", "inter30"},
                                             {"NoSuchTest", "A", "null"}}) {
    // Announced anew in each round, before the tap that logs it.
    ExpectError(logged);
    demo.abTestingInput->SetText(test);
    demo.groupInput->SetText(wanted);
    TapOn("Set the group");
  }
  EXPECT_EQ(Velkor::Orvan::ABTesting::ABTesting::GetABGroupDataCache("TestAds"), "inter30");

  TapOn("Next scene", 1);
  ASSERT_TRUE(Shown("ABTestingKeptDemo"));
  EXPECT_THAT(TextOf("Groups/Groups"), HasSubstr("TestAds : 'inter30'"));
  // Coming back loads the first scene again, which must show the group set by hand and not draw a
  // new one or add a second ABTesting object.
  TapOn("Back", 1);
  EXPECT_EQ(TextOf("AdsGroup"), "[inter30] User is in inter30 group, had some awesome code here");
  EXPECT_EQ(engine::Scenes::FindAll<Velkor::Orvan::ABTesting::ABTesting>().size(), 1);
}

TEST_F(DemoScenes, TheKeptAbSceneAloneHasNoTestsToShow) {
  // Opened directly, without the first scene that sets the tests up, so both groups are empty.
  Launch(DemoScriptDontDestroyOnLoadABTesting::kScene);
  EXPECT_EQ(TextOf("Groups/Groups"), "TestAds : ''\nTestIap : ''");
}

TEST_F(DemoScenes, TheSharedDataTestCountsOnThisDeviceAndSaysThatSharingIsOff) {
  Launch("SharedDataTest");
  TapOn("Add 1 on this device");
  TapOn("Add 1 on this device");
  TapOn("Take 1 on this device");
  // 1 + 1 - 1 = 1, kept in the preferences under the scene's own key.
  EXPECT_EQ(engine::Preferences::GetInt("TestSharedData"), 1);
  EXPECT_EQ(TextOf("Default/Value"), "DK_SHARED_DATA not enabled");
  EXPECT_EQ(TextOf("Shared/Value"), "DK_SHARED_DATA not enabled");
  TapOn("Add 1 to the shared");
  // The scene logs the 1 it wants to add, but with sharing off nothing is stored and the fetch
  // gives 0.
  EXPECT_EQ(CountLogged("SharedData: 1"), 1);
  EXPECT_EQ(CountLogged("SharedData: Fetched 0"), 1);
}

TEST_F(DemoScenes, TheSequenceTestFadesItsQuadOutAndCountsTenFrames) {
  Launch("SequenceTest");
  EXPECT_EQ(CountLogged("first action True"), 1);
  EXPECT_EQ(CountLogged("second action"), 0);
  // The ten frames are already through when Launch returns, each logged once from 0 to 9.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(CountLogged(fmt::format("i →{}", i)), 1) << i;
  EXPECT_EQ(CountLogged("RGBA("), 10);
  // The first fade ends at alpha 0, and only its last line may say so.
  EXPECT_EQ(CountLogged("RGBA(1.000, 0.365, 0.451, 0.000)"), 1);
  EXPECT_EQ(Find<SequenceTest>().object().Require<engine::MeshRenderer>().material().color().a, 0);
  // Takes a new picture at each call, so it shows the quad as it is at that moment.
  const auto middle = [this] {
    const engine::Bitmap picture = TakePicture();
    return picture.Get(picture.size() / 2);
  };
  // The quad is fully transparent now, so the ink behind it shows through.
  EXPECT_LT(Apart(middle(), theme::kInk), .02f);
  auto& test = Find<SequenceTest>();
  test.f = 1;
  test.Fade();
  // Fade takes its first step at once, from 1 to 0.9, so the pixel is nine tenths coral and one
  // tenth ink.
  EXPECT_LT(Apart(middle(), engine::Lerp(theme::kInk, theme::kCoral, .9f)), .03f);

  RunSeconds(4.5);
  EXPECT_EQ(CountLogged("second action"), 1);
  // Ten lines from the fade at launch and ten from the one just started.
  EXPECT_EQ(CountLogged("RGBA("), 20);
  EXPECT_LT(Apart(middle(), theme::kInk), .02f);

  TapOn("Fade again", 1);
  // Each fade passes 0.9 once: at launch, by the direct call and by this button. Three fades of
  // ten lines make 30.
  EXPECT_EQ(CountLogged("RGBA(1.000, 0.365, 0.451, 0.900)"), 3);
  EXPECT_EQ(CountLogged("RGBA("), 30);
}

TEST_F(DemoScenes, TheEventTestLogsOnlyWhatPassesItsFilter) {
  Launch("EventTest");
  TapOn("Trigger, shown");
  TapOn("Trigger, filtered out");
  TapOn("Trigger, shown");
  EXPECT_EQ(CountLogged("the message should be shown"), 2);
  EXPECT_EQ(CountLogged("the message should not be shown"), 0);
}

TEST_F(DemoScenes, TheUserDataTestLogsEachReadAndTheRefusedPushAndGoesOnWriting) {
  using Velkor::DataSave;
  // The push is refused during the launch, so the error has to be announced before it.
  ExpectError("OFFLINE SELECTED");
  Launch("DataCacheTest");
  EXPECT_EQ(CountLogged(R"(PRE PULL TEST_KEY DATA → {"test":"Tessssst","boolTest":true})"), 3);
  EXPECT_EQ(CountLogged("EXIST FROM CACHE →  but it's not"), 1);
  EXPECT_EQ(CountLogged("TEST NULL →True"), 1);
  EXPECT_EQ(
      CountLogged("TEST NULL DATA →YOU ARE TRYING TO ACCESS A KEY THAT DOESN'T EXIST THE SHAMEFUL KEY IS → "
                  "test_null"),
      1);
  EXPECT_EQ(CountLogged("OFFLINE SELECTED"), 1);
  EXPECT_EQ(CountLogged("PUSH → ok"), 0);
  EXPECT_FALSE(DataSave::Exist("key_test"));

  // The refused push must not stop the scene's timed writes. The second stretch is 31 seconds, to
  // land clearly past the full minute at 61.
  RunSeconds(30);
  EXPECT_EQ(DataSave::Get<int>("test_push"), 10);
  EXPECT_EQ(DataSave::Get<int>("test_push_date_time"), 1);
  RunSeconds(31);
  EXPECT_EQ(DataSave::Get<int>("test_push_date_time"), 2);
}

TEST_F(DemoScenes, AnItemUnlockedWhileTheShopIsShutIsPresentedByThePopUpManager) {
  using Velkor::Orvan::Shop::ShopController;
  Launch("PopupExample");
  // With nothing unlocked yet, asking for a pop-up must show none.
  TapOn("Show a pop-up", 1);
  EXPECT_FALSE(Shown("NewSkinPopup"));

  TapOn("Unlock item 2");
  EXPECT_TRUE(ShopController::Instance().IsItemUnlocked("2"));
  TapOn("Show a pop-up", 1);
  // An assertion, because the next check looks the same widget up and reads its texture.
  ASSERT_TRUE(engine::ui::IsShown("NewSkinPopup/Item"));
  EXPECT_TRUE(
      engine::Ref(engine::ui::FindShown("NewSkinPopup/Item"))->Require<engine::ui::TextureImage>().texture());
  TapOn("NewSkinPopup/new_item.close", 1);
  EXPECT_FALSE(Shown("NewSkinPopup"));

  TapOn("Open the shop", 1);
  EXPECT_EQ(TextOf("KitShop/Count"), "2/2");
  // Closing the pop-up does not count as seeing the item in the shop, so its mark is still there.
  EXPECT_TRUE(engine::ui::IsShown("KitShop/2/New"));
  TapOn("KitShop/Back", .5);
  EXPECT_FALSE(Shown("KitShop"));

  // Loading the scene a second time must neither add another shop controller nor lose the unlocked
  // item.
  engine::Scenes::Load("PopupExample");
  RunSeconds(1);
  EXPECT_EQ(engine::Scenes::FindAll<ShopController>().size(), 1);
  EXPECT_TRUE(ShopController::Instance().IsItemUnlocked("2"));
}

TEST_F(DemoScenes, TheCrossPromotionPageShowsTheInterstitialTheSquareAndTheBanner) {
  using engine::Time;
  using engine::ui::IsShown;
  AllowError(kPurchasesRefused);
  AllowError(kAdsRefused);
  Launch("CrossPromoDemo");
  TapOn("Game interstitial", .2);
  EXPECT_EQ(CountLogged(kAdsRefused), 1);
  // The callback that logs "Inter Done" must stay silent when the ad was refused.
  EXPECT_EQ(CountLogged("Inter Done"), 0);

  TapOn("Promoted interstitial", 1);
  ASSERT_TRUE(IsShown("CrossPromoInterstitial/Video"));
  // The game stands still behind the interstitial. The close button still appears a few seconds
  // later, so its delay cannot depend on scaled game time.
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_FALSE(IsShown("CrossPromoInterstitial/Close"));
  RunSeconds(2.5);
  TapOn("CrossPromoInterstitial/Close", 1);
  EXPECT_FALSE(Shown("CrossPromoInterstitial"));
  EXPECT_EQ(Time::scale(), 1);

  TapOn("Square promotion", 1);
  // The square takes the place of the page's body, which returns when the square is closed.
  EXPECT_FALSE(IsShown("CrossPromoDemo/Body"));
  ASSERT_TRUE(IsShown("CrossPromoSquare/Picture"));
  EXPECT_TRUE(Find<Velkor::Services::CrossPromotion::CrossPromotionSquare>().videoContainer->texture());
  EXPECT_NE(TextOf("CrossPromoSquare/GameTitle"), "");
  EXPECT_TRUE(IsShown("CrossPromoSquare/AdIcon"));
  TapOn("CrossPromoSquare/Picture", .5);
  // Following the promotion freezes the game until the player taps Resume, as if returning from
  // the store.
  EXPECT_EQ(Time::scale(), 0);
  // An assertion, since the next line reads the first element.
  ASSERT_EQ(host().openedUrls.size(), 1);
  EXPECT_THAT(host().openedUrls[0], testing::StartsWith("https://store.invalid/apps/details?id="));
  TapOn("CrossPromoDemo/Resume Overlay/Resume", .5);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_FALSE(Shown("Resume Overlay"));
  TapOn("CrossPromoSquare/Close", .5);
  EXPECT_TRUE(IsShown("CrossPromoDemo/Body"));
  EXPECT_FALSE(Shown("CrossPromoSquare"));

  TapOn("Show or hide the banner", 1);
  ASSERT_TRUE(IsShown("CrossPromoBanner/Image"));
  EXPECT_TRUE(
      engine::Ref(engine::ui::FindShown("CrossPromoBanner/Image"))->Require<engine::ui::Image>().sprite());
  TapOn("CrossPromoBanner", .5);
  EXPECT_EQ(Time::scale(), 0);
  // The banner opens a page of its own, on top of the one from the square.
  EXPECT_EQ(host().openedUrls.size(), 2);
  TapOn("CrossPromoDemo/Resume Overlay/Resume", .5);
  EXPECT_EQ(Time::scale(), 1);
  // The same button hides the banner that it showed.
  TapOn("Show or hide the banner", .5);
  EXPECT_FALSE(Shown("CrossPromoBanner"));
  TapOn("Refresh the lists", 1);
}

}  // namespace
}  // namespace game
