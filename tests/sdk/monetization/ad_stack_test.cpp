/*
 * Runs the advertising facade on simulated providers and the engine's clock, and checks the
 * results, the callbacks, the time scale and the analytics lines. Tests adjust the shared config
 * first, then call Start, which registers a provider and waits for Init, and after that move time
 * forward with RunSeconds. Loads and displays take configured times, so the waits in the tests are
 * chosen to fall before or after them. A few tests go past the facade and join a manager, a
 * provider and a mechanism by hand.
 */
#include "engine/ui/image.h"
#include "foundation/cache/data_cache.h"
#include "sdk/monetization/ads/banner_background_behaviour.h"
#include "sdk/monetization/ads/editor_ads_provider.h"
#include "sdk/monetization/monetization_manager.h"
#include "tests/support/analytics_log.h"
#include "tests/support/engine_test.h"
#include "tests/support/scripted_publisher.h"

namespace Velkor::Services::Monetization {
namespace {

using Ads::AdsManager;
using Ads::Provider::EditorAdsProvider;
using engine::Time;
using testing::Contains;
using testing::ElementsAre;
using testing::Pointwise;

/// The simulated provider, with a banner that loads in half a second.
struct BannerProvider final : EditorAdsProvider {
  // The delayed event leaves half a second in which the banner has been requested but is not
  // loaded, while showing and hiding answer at once.
  void LoadBanner() override {
    Sequence::Run([this] { BannerLoaded.Invoke(""); }, 0.5f);
  }
  void DisplayBanner() override { BannerShown.Invoke(); }
  void HideBanner() override { BannerHidden.Invoke(""); }
};

class AdStack : public EngineTest {
 protected:
  // By default each load succeeds after 0.4 seconds and each ad plays for 2 seconds and ends well.
  // Tests override single fields before Start.
  AdStack() {
    config.editorConfig = {.rewardedAvailable = true,
                           .interstitialAvailable = true,
                           .loadingTime = 0.4f,
                           .displayTime = 2,
                           .adFinishesWithSuccess = true};
  }

  template <class Provider = EditorAdsProvider>
  void Start() {
    AdsManager::RegisterProvider<Provider>();
    // A failed ASSERT leaves only Start, not the test that called it, so the lines after Start
    // would still run.
    ASSERT_TRUE(Await(facade.Init()));
  }

  void LoadOnDemandBehindAScreen() {
    // With nothing preloaded, a display has to load its ad first, which is when the loading screen
    // is needed. The prefab builds an empty object, found again by its name.
    config.interstitialPreloadingType = config.rewardedPreloadingType = PreloadingType::NO_PRELOADING;
    config.loadingScreenPrefab = {"LoadingScreen", [](engine::SceneObject&) {}};
  }
  static bool LoadingScreenShows() { return engine::Scenes::FindObject("LoadingScreen") != nullptr; }

  ScriptedPublisher publisher;
  AnalyticsLog analytics{*this};
  AdsConfig& config = MonetizationConfig::Instance().ads;
  MonetizationManager& facade = MonetizationManager::Instance();
};

TEST_F(AdStack, WithoutAProviderItFailsToStartAndPurchasesNeverDo) {
  ExpectError("[ads]: Fail to Init : BE CAREFUL : YOU HAVE NO PROVIDER BRIDGE IMPORTED");
  ExpectError("Velkor.Services.Monetization.IAP.IAPManagerNot initialized");
  ExpectError("[iap]: IAP NOT ACTIVATED");
  const std::string ads = "Velkor.Services.Monetization.Ads.AdsManager";
  // Messages are the class name followed directly by the reason. The reason changes from "Not
  // initialized" to "Didn't initialized correctly" once Init has been tried and has failed.
  EXPECT_EQ(AwaitError(facade.DisplayBanner()), ads + "Not initialized");
  EXPECT_FALSE(Await(facade.Init()));
  EXPECT_EQ(AwaitError(facade.DisplayRewarded("shop", {})), ads + "Didn't initialized correctly");
  EXPECT_THAT(AwaitError(facade.BuyNoAds()), testing::EndsWith("IAPManagerNot initialized"));
  // The facade is a single instance, and the fixture already holds it, so constructing another
  // throws.
  EXPECT_THROW(MonetizationManager(), std::logic_error);

  // The purchase manager reads the cached flag itself, while the facade still answers false
  // because purchases have not started.
  DataCache::Keep("IAP_CACHE_KEY", {{"NoAds", true}});
  EXPECT_TRUE(IAP::IAPManager::Instance().HasNoAds());
  EXPECT_FALSE(facade.HasNoAds());
  EXPECT_FALSE(Await(IAP::IAPManager::Instance().BuyNoAds()));
}

TEST_F(AdStack, AQuestionToAServiceThatHasNotStartedLogsEachReasonOnce) {
  AllowError("[ads]: Fail to Init");
  const std::string ads = "Velkor.Services.Monetization.Ads.AdsManager";
  for (const std::string& reason : {ads + "Not initialized", ads + "Didn't initialized correctly",
                                    std::string("IAPManagerNot initialized")}) {
    ExpectError(reason);
  }
  // Each state is asked three times, yet its reason may be logged once only, so that a question
  // repeated every frame does not flood the log. The failed Init gives a new reason, which is
  // logged once in its turn.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(facade.IsConditionalDisplay());
  EXPECT_EQ(CountLogged(ads + "Not initialized"), 1);
  EXPECT_FALSE(Await(facade.Init()));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(facade.IsConditionalDisplay());
  EXPECT_EQ(CountLogged(ads + "Didn't initialized correctly"), 1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(facade.HasNoAds());
  EXPECT_EQ(CountLogged("IAPManagerNot initialized"), 1);
}

/// A bridge whose network refuses to start.
struct BrokenProvider final : EditorAdsProvider {
  void Init(AdsManager& /*manager*/) override { throw std::runtime_error("no network"); }
};

TEST_F(AdStack, AProviderThatThrowsAtItsStartFailsEveryStartOfTheFacade) {
  ExpectError("[ads]: Fail to Init : no network");
  AdsManager::RegisterProvider<BrokenProvider>();
  EXPECT_FALSE(Await(facade.Init()));
  // The second start has to settle as false within a few frames: a provider that failed must not
  // leave later callers waiting.
  const auto again = facade.Init();
  RunFrames();
  ASSERT_FALSE(again.pending());
  EXPECT_FALSE(again.value());
  EXPECT_EQ(AwaitError(facade.DisplayRewarded("shop", {})),
            "Velkor.Services.Monetization.Ads.AdsManagerDidn't initialized correctly");
}

TEST_F(AdStack, StartUpWaitsForThePreloadsOfTheFirstProvider) {
  // Two providers are registered and the first one wins, as the log line shows. Start-up ends at
  // about 0.4 seconds, the loadingTime of its preloads.
  AdsManager::RegisterProvider<EditorAdsProvider>();
  Start<BannerProvider>();
  EXPECT_NEAR(Time::now(), 0.4, 0.05);
  EXPECT_EQ(CountLogged("will be used is : Velkor.Services.Monetization.Ads.Provider.EditorAdsProvider"), 1);
  EXPECT_THAT(analytics.Take(), ElementsAre("initialize ad provider=1 state:START provider name:EDITOR ADS",
                                            "initialize ad provider=1 state:DONE provider name:EDITOR ADS",
                                            "request loading interstitial=1", "request loading rewarded=1",
                                            "loaded interstitial=1", "loaded rewarded=1"));
}

TEST_F(AdStack, AFailedLoadIsRetriedFourTimesWithDoublingWaits) {
  config.editorConfig.rewardedAvailable = false;
  Start();
  std::vector<double> waits;
  double lastAnswer = Time::now();
  facade.RewardedLoaded.Add([&](const std::string&) {
    // exchange stores the time of this answer and returns that of the one before. Taking off the
    // loading time leaves the pure wait: answers 0.9 seconds apart, less 0.4, give 0.5.
    waits.push_back(Time::now() - std::exchange(lastAnswer, Time::now()) - config.editorConfig.loadingTime);
  });
  // The four retries end after about 9.1 seconds (0.9 + 1.4 + 2.4 + 4.4). A fifth with a doubled
  // wait would still fall inside these 30 seconds and be noticed.
  RunSeconds(30);
  EXPECT_THAT(waits, Pointwise(testing::DoubleNear(0.05), {0.5, 1.0, 2.0, 4.0}));
  // The failure is reported once, and after that only the numbered retries.
  EXPECT_THAT(analytics.Take("rewarded"),
              ElementsAre("request loading rewarded=1", "failed loading rewarded=1 error:NO REWARDED",
                          "retry loading rewarded=1 index:1", "retry loading rewarded=1 index:2",
                          "retry loading rewarded=1 index:3", "retry loading rewarded=1 index:4"));
}

TEST_F(AdStack, OnlyConditionalInterstitialsArePacedAndEveryGoodAdRestartsTheClock) {
  Start();
  // The pacing clock runs from the start, so an interstitial asked for at once is refused and one
  // asked for 30 seconds later is shown.
  EXPECT_FALSE(Await(facade.DisplayInterstitial("early")));
  RunSeconds(30);
  EXPECT_TRUE(Await(facade.DisplayInterstitial("due")));
  RunSeconds(10);
  EXPECT_FALSE(Await(facade.DisplayInterstitial("soon")));
  // Passing false skips the pacing: this ad shows although the one before it was only some ten
  // seconds ago.
  EXPECT_TRUE(Await(facade.DisplayInterstitial("forced", false)));
  RunSeconds(31);
  EXPECT_TRUE(facade.IsConditionalDisplay());
  // The check was true just before this ad and is false just after it, so a rewarded ad restarts
  // the clock for interstitials too.
  EXPECT_TRUE(Await(facade.DisplayRewarded("shop", {})));
  EXPECT_FALSE(facade.IsConditionalDisplay());
  EXPECT_THAT(analytics.Take("print"),
              ElementsAre("print interstitial=1 location:due", "print interstitial=1 location:forced",
                          "print rewarded=1 location:shop"));
}

TEST_F(AdStack, RequestsDuringADisplayShareItAndTheLastCallbackIsPaidOnce) {
  config.pauseGameDuringAd = true;
  Start();
  // Starting again must not hook up the events a second time, or the reward would be announced
  // twice.
  facade.Init();
  std::string paid;
  facade.RewardedRewarded.Add([&](const std::string& location) { paid += location; });
  // A scale other than 1 shows that the earlier value is put back after the ad, rather than a
  // plain 1.
  Time::SetScale(0.5f);
  const auto first = facade.DisplayRewarded("shop", [&] { paid += "first "; });
  // The second request joins the running display, and its callback replaces the first one. The
  // callback runs before the RewardedRewarded event, hence "second shop".
  const auto second = facade.DisplayRewarded("shop", [&] { paid += "second "; });
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_TRUE(Await(first) && Await(second));
  EXPECT_EQ(paid, "second shop");
  EXPECT_EQ(Time::scale(), 0.5f);
  EXPECT_EQ(analytics.Take("print").size(), 1U);
}

TEST_F(AdStack, ARewardAskedForElsewhereDuringAnAdIsPaidToThePlaceThatShowedIt) {
  Start();
  std::string paid;
  facade.RewardedRewarded.Add([&](const std::string& location) { paid += location; });
  const auto shown = facade.DisplayRewarded("shop", [&] { paid += "shop paid "; });
  // The shop's ad is now halfway through its 2 seconds, so the chest's request joins it and gets
  // its result, but not its reward.
  RunSeconds(1);
  const auto joined = facade.DisplayRewarded("chest", [&] { paid += "chest paid "; });
  EXPECT_TRUE(Await(shown) && Await(joined));
  EXPECT_EQ(paid, "shop paid shop");
  EXPECT_EQ(analytics.Take("print"), std::vector<std::string>{"print rewarded=1 location:shop"});

  // The chest's callback still waits for an ad of its own.
  RunSeconds(1);
  // The leading space tells this callback from the chest's earlier one, which it replaces: only
  // one chest payment follows.
  EXPECT_TRUE(Await(facade.DisplayRewarded("chest", [&] { paid += " chest paid "; })));
  EXPECT_EQ(paid, "shop paid shop chest paid chest");
}

TEST_F(AdStack, TheGameStaysPausedUntilTheLastOfTwoOverlappingAdsEnds) {
  config.pauseGameDuringAd = true;
  config.editorConfig.displayTime = 1;
  Start();
  // Both orders are tried. The second ad starts half a second into the first, which lasts one
  // second, so it is still running when the first ends. If each ad saved and restored the scale on
  // its own, the game would resume too early or the second would restore 0.
  for (const bool rewardedEndsFirst : {true, false}) {
    // Gives the ads used in the previous round time to load again.
    RunSeconds(3);
    Time::SetScale(0.5f);
    const auto first =
        rewardedEndsFirst ? facade.DisplayRewarded("shop", {}) : facade.DisplayInterstitial("menu", false);
    RunSeconds(0.5);
    const auto second =
        rewardedEndsFirst ? facade.DisplayInterstitial("menu", false) : facade.DisplayRewarded("shop", {});
    EXPECT_TRUE(Await(first));
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_TRUE(Await(second));
    EXPECT_EQ(Time::scale(), 0.5f);
  }
}

TEST_F(AdStack, AFailedDisplayPaysNothingLeavesThePacingAndRestartsTime) {
  config.pauseGameDuringAd = true;
  config.editorConfig.adFinishesWithSuccess = false;
  Start();
  // Makes an interstitial due. The failed ad must leave it due, as the IsConditionalDisplay check
  // below expects.
  RunSeconds(30);
  // The callback fails the test if it is ever run, so a failed ad that paid would be caught.
  EXPECT_FALSE(Await(facade.DisplayRewarded("shop", [] { ADD_FAILURE(); })));
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_TRUE(facade.IsConditionalDisplay());
  EXPECT_THAT(analytics.Take("rewarded"), Contains("failed displaying rewarded=1 error:ISSUE"));
}

/// The simulated provider, which throws at the first requests it is given.
struct FlakyProvider final : EditorAdsProvider {
  void LoadRewarded() override {
    // Counts down at each call: with 2 the first two loads throw and the third goes through. Below
    // zero the condition stays false, so later loads keep working.
    if (failedLoads-- > 0) throw std::runtime_error("load broken");
    EditorAdsProvider::LoadRewarded();
  }
  void DisplayRewarded() override {
    if (failedDisplays-- > 0) throw std::runtime_error("display broken");
    EditorAdsProvider::DisplayRewarded();
  }
  // Static because the provider is registered by its type, and a test has no instance to set. The
  // counts carry over from one test to the next in the same process.
  static inline int failedLoads = 0;
  static inline int failedDisplays = 0;
};

TEST_F(AdStack, ADisplayThatTheProviderThrowsAtEndsFalseAndRestartsTime) {
  AllowError("display broken");
  config.pauseGameDuringAd = true;
  FlakyProvider::failedDisplays = 1;
  Start<FlakyProvider>();
  // The exception thrown by the provider becomes a false result for the caller, and its text ends
  // up in the analytics line.
  EXPECT_FALSE(Await(facade.DisplayRewarded("shop", [] { ADD_FAILURE(); })));
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_THAT(analytics.Take("rewarded"), Contains("failed displaying rewarded=1 error:display broken"));
  RunSeconds(1);
  EXPECT_TRUE(Await(facade.DisplayRewarded("shop", {})));
}

TEST_F(AdStack, ALoadThatTheProviderThrowsAtIsRetried) {
  AllowError("load broken");
  FlakyProvider::failedLoads = 2;
  Start<FlakyProvider>();
  // The first load and the retry after 0.5 seconds throw. The second retry comes 1 second later
  // and loads in 0.4, about 1.9 seconds in all, so no third retry is reported.
  RunSeconds(3);
  EXPECT_THAT(analytics.Take("rewarded"),
              ElementsAre("request loading rewarded=1", "failed loading rewarded=1 error:load broken",
                          "retry loading rewarded=1 index:1", "retry loading rewarded=1 index:2"));
  EXPECT_TRUE(Await(facade.DisplayRewarded("shop", {})));
}

TEST_F(AdStack, ADisplayWaitsBehindTheLoadingScreenForAnAdThatComesInTime) {
  LoadOnDemandBehindAScreen();
  Start();
  // The last argument turns the loading screen off. Without it the display does not wait: it ends
  // false and is reported as missed.
  EXPECT_FALSE(Await(facade.DisplayRewarded("no screen", {}, false)));
  const auto display = facade.DisplayInterstitial("menu", false);
  EXPECT_TRUE(LoadingScreenShows());
  // The load takes 0.4 seconds, so by now the ad has arrived and the screen is gone, while the ad
  // itself is still playing.
  RunSeconds(0.5);
  EXPECT_FALSE(LoadingScreenShows());
  EXPECT_TRUE(Await(display));
  EXPECT_THAT(analytics.Take("missed"), ElementsAre("missed rewarded=1 location:no screen"));
  EXPECT_THAT(analytics.Take("interstitial"), testing::Not(Contains(testing::HasSubstr("failed"))));
}

TEST_F(AdStack, AnAdThatComesAfterTheSecondIsNotShown) {
  LoadOnDemandBehindAScreen();
  // Longer than the one second a display waits. The request ends false at about 1 second, and the
  // ad that loads at 1.5 is kept without being shown.
  config.editorConfig.loadingTime = 1.5f;
  Start();
  EXPECT_FALSE(Await(facade.DisplayInterstitial("menu", false)));
  EXPECT_NEAR(Time::now(), 1, 0.05);
  RunSeconds(5);
  EXPECT_FALSE(LoadingScreenShows());
  EXPECT_THAT(analytics.Take("interstitial"),
              ElementsAre("request loading interstitial=1", "missed interstitial=1 location:menu",
                          "shown interstitial=0 location:menu success:false", "loaded interstitial=1"));
}

TEST_F(AdStack, ClosingAWaitingDisplayTakesItsScreenAwayAndShowsNothingLater) {
  LoadOnDemandBehindAScreen();
  AdsManager manager;
  EditorAdsProvider provider;
  provider.Init(manager);
  provider.RewardedStarted.Add([] { ADD_FAILURE(); });
  AdType::AdTypeMechanism mechanism(AdType::AD_TYPE::REWARDED, provider);
  // A second mechanism for the same type does not displace the first, which the provider goes on
  // returning.
  const AdType::AdTypeMechanism second(AdType::AD_TYPE::REWARDED, provider);
  EXPECT_EQ(provider.MechanismOf(AdType::AD_TYPE::REWARDED), &mechanism);

  const auto display = mechanism.DisplayAd("shop");
  // Closing settles the waiting display as false at once, before a frame has run.
  mechanism.CloseAd();
  EXPECT_FALSE(display.value());
  RunFrames();
  EXPECT_FALSE(LoadingScreenShows());
  // The load goes on after the close. Once it has finished the ad is ready, but it must not start,
  // or the handler added above fails the test.
  RunSeconds(2);
  EXPECT_TRUE(mechanism.IsAdReady());
}

TEST_F(AdStack, ARewardedAdAskedForBeforeTheStartWaitsForItAndPays) {
  config.loadingScreenPrefab = {"LoadingScreen", [](engine::SceneObject&) {}};
  AdsManager::RegisterProvider<EditorAdsProvider>();
  AdsManager manager;
  int paid = 0;
  // Requested before Init, the display stays pending until the manager has started and an ad is
  // loaded. It then pays exactly once.
  const auto display = manager.DisplayRewarded("shop", [&] { ++paid; });
  manager.Init();
  EXPECT_TRUE(Await(display));
  EXPECT_EQ(paid, 1);
}

TEST_F(AdStack, TheBannerIsHiddenOnceLoadedComesBackAndNeverPausesTheGame) {
  config.pauseGameDuringAd = true;
  auto& image = NewObject("Strip").Add<engine::ui::Image>();
  NewObject().Add<Ads::BannerBackgroundBehaviour>().Background = image;
  Start<BannerProvider>();
  std::string happened;
  facade.BannerShown.Add([&] { happened += "shown "; });
  facade.BannerHidden.Add([&](const std::string&) { happened += "hidden "; });
  // Nothing has been displayed yet, so there is no banner to bring back.
  EXPECT_FALSE(Await(facade.ReDisplayBanner()));

  EXPECT_FALSE(Await(facade.DisplayBanner()));
  // The banner is still loading. The strip disappears at once, but the hidden event is not raised
  // yet.
  facade.HideBanner();
  EXPECT_FALSE(image.object().active());
  EXPECT_EQ(happened, "");
  RunSeconds(1);

  facade.ReDisplayBanner();
  EXPECT_EQ(happened, "hidden shown ");
  EXPECT_TRUE(facade.IsDisplayingBanner() && image.object().active());
  // The banner is on display and pauseGameDuringAd is set, yet time keeps running.
  EXPECT_EQ(Time::scale(), 1);
}

}  // namespace
}  // namespace Velkor::Services::Monetization
