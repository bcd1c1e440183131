/*
 * Follows reports from the event helpers through AnalyticsCenter to a recording provider, whose
 * lines read as name=value followed by the parameters. Delivered hands over the lines recorded
 * since the last call, so each check sees only what is new. Restart begins a new run with a fresh
 * recorder. Counts kept in the data cache carry over from run to run, and several tests rely on
 * that.
 */
#include "foundation/cache/data_cache.h"
#include "sdk/monetization/analytics/ads_events.h"
#include "sdk/monetization/analytics/common_events.h"
#include "sdk/monetization/analytics/hyper_casual_game_events.h"
#include "sdk/monetization/analytics/popup_events.h"
#include "sdk/monetization/analytics/shop_events.h"
#include "tests/support/analytics_log.h"
#include "tests/support/engine_test.h"
#include "tests/support/scripted_publisher.h"

namespace Velkor {
namespace {

using Services::ExternalServices::Ads::AdsEvents;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using PROVIDERS = AnalyticsCenter::PROVIDERS;

class Analytics : public EngineTest {
 protected:
  std::vector<std::string> Delivered() { return recorded->Take(); }

  // The recorder is attached after the engine has started. It is optional so that a test can send
  // reports before any provider is there.
  void Restart() {
    StartEngine();
    recorded.emplace(*this);
  }

  void Play(int level, COMPLETION_STATUS status) {
    HyperCasualGameEvents::StartGame("classic", level);
    HyperCasualGameEvents::EndGame(status, 0);
  }

  ScriptedPublisher publisher;
  std::optional<AnalyticsLog> recorded;
};

TEST_F(Analytics, ReportsWaitForTheCentreAndThenForTheProvider) {
  // Sent while there is no centre at all. It must wait through that and through the provider not
  // being ready, then arrive once, within 0.05 seconds of ready turning true.
  AnalyticsCenter::SendGamePlayEvent("early");
  RunSeconds(1);
  recorded.emplace(*this);
  recorded->provider().ready = false;
  RunSeconds(1);
  EXPECT_THAT(Delivered(), IsEmpty());
  recorded->provider().ready = true;
  RunSeconds(0.05);
  EXPECT_THAT(Delivered(), ElementsAre("early=1"));
}

TEST_F(Analytics, OnlyRegisteredProvidersThatAreNamedHearOfAReport) {
  Restart();
  // Naming an unregistered provider beside ALL neither stops the report nor doubles it.
  AnalyticsCenter::SendEvent("all", 2, {{"a", true}}, {PROVIDERS::FLURRY, PROVIDERS::ALL});
  AnalyticsCenter::SendEvent("other", 1, {}, {PROVIDERS::FLURRY});
  AnalyticsCenter::SendUAEvent("nobody");
  // Without a provider list the property is dropped, while the same call with the game play
  // providers below gets through.
  AnalyticsCenter::SetUserProperty("unlisted", 1);
  AnalyticsCenter::SetUserProperty("listed", "text", AnalyticsCenter::GetGamePlayProviders());
  AnalyticsCenter::SendTransaction({.productId = "coins"});
  EXPECT_THAT(Delivered(), ElementsAre("all=2 a:true", "property listed", "bought coins"));
  EXPECT_EQ(CountLogged("[analytics]: No providers defined, not sending anything!"), 1);
  EXPECT_EQ(CountLogged("Event nobody couldn't be sent because no provider was given."), 1);
}

TEST_F(Analytics, WithConsentTheServiceGetsKeysValuesAndAmountsButNoParameters) {
  AnalyticsCenter::Init();
  // A repeated Init must not make the reports arrive twice.
  AnalyticsCenter::Init();
  // Sent before there is a consent query, so it does not show up among the expected entries, even
  // after consent is given.
  AnalyticsCenter::SendGamePlayEvent("before anybody was asked");
  RunFrames(2);
  AnalyticsCenter::SetConsentQuery([] { return true; });
  AnalyticsCenter::SendGamePlayEvent("chest opened", 3, {{"item id", "secret"}});
  AnalyticsCenter::SendTransaction({.productId = "coins", .currencyCode = "EUR", .unitPrice = 4.99});
  RunFrames(2);
  // In the first entry time follows value directly, with no room for the item id parameter. The
  // price is sent in hundredths: 4.99 becomes 499.
  EXPECT_THAT(
      publisher.analytics,
      ElementsAre(
          StartsWith(R"({"category":"design","event":"chest opened","value":3,"time":)"),
          StartsWith(
              R"({"category":"business","currency":"EUR","amount":499,"itemType":"IAP","itemId":"coins")")));
}

TEST_F(Analytics, AProviderThatCannotStartIsLeftOutAndTheOthersGoOn) {
  struct Broken final : Services::ExternalServices::Analytics::IAnalyticsProvider {
    // Claims to be ready, so only the exception from its Init can be what keeps it from getting
    // reports.
    bool IsReady() const override { return true; }
    void Init() override { throw std::runtime_error("no service on this device"); }
    void SendTransaction(const Services::ExternalServices::Analytics::Transaction&) override { ++reports; }
    void SendEvent(const std::string&, float,
                   const Services::ExternalServices::Analytics::EventParameters&) override {
      ++reports;
    }
    int reports = 0;
  };
  ExpectError("[analytics]: An analytics provider failed to start: no service on this device");
  const auto broken = std::make_shared<Broken>();
  const auto working = std::make_shared<AnalyticsLog::Provider>();
  AnalyticsCenter::SetConsentQuery([] { return true; });
  EXPECT_NO_THROW(
      AnalyticsCenter::Init({{PROVIDERS::FACEBOOK, broken}, {PROVIDERS::GAME_ANALYTICS, working}}));
  // ALL addresses both providers, but the one that failed to start is no longer among them.
  AnalyticsCenter::SendEvent("race", 1, {}, {PROVIDERS::ALL});
  RunFrames(3);
  EXPECT_EQ(broken->reports, 0);
  EXPECT_THAT(working->lines, ElementsAre("race=1"));
}

TEST_F(Analytics, TheFirstMenuOfARunCountsItsSession) {
  Restart();
  // Even a close without an open menu counts the session of this run, so the next run reports a
  // count of 2.
  CommonEvents::CloseMenu("Shop");
  Restart();
  CommonEvents::OpenMenu("Shop");
  EXPECT_THAT(Delivered(),
              ElementsAre(StartsWith("reachability=1 status:"), "session count=2", "open menu=1 name:Shop"));
  RunSeconds(3);
  // Opening another menu first closes the one still open and reports the 3 seconds it was shown,
  // as value and as time.
  CommonEvents::OpenMenu("ChestRoom");
  EXPECT_THAT(Delivered(), ElementsAre("close menu=3 name:Shop time:3", "open menu=1 name:ChestRoom"));
}

TEST_F(Analytics, AGameIsReportedWithItsDerivedEvents) {
  Restart();
  HyperCasualGameEvents::EndGame(COMPLETION_STATUS::FAIL, 0);
  EXPECT_THAT(Delivered(), IsEmpty());
  EXPECT_EQ(CountLogged("EndGame without StartGame"), 1);

  // The event's own mode wins over the parameter of the same name, so custom is dropped, while
  // extra is appended.
  HyperCasualGameEvents::StartGame("classic", 0, "fox", {{"mode", "custom"}, {"extra", 1}});
  RunSeconds(2);
  // Parentheses without a partner are removed from the death item: the two at the front and the
  // one at the end go, which leaves a(b).
  HyperCasualGameEvents::EndGame(COMPLETION_STATUS::COMPLETE, 7, "((a(b)(", 1);
  EXPECT_THAT(
      Delivered(),
      ElementsAre(
          "play skin=1 name:fox", "start game=1 mode:classic level:0 skin name:fox attempt:1 retry:0 extra:1",
          "end game=1 mode:classic score:7 status:COMPLETE level:0 death item:a(b) completion:1 time:2",
          "game score=1 mode:classic level:0 score:7", "game attempt=1 mode:classic level:0",
          "game reached=1 mode:classic level:0", "game time=2 mode:classic level:0"));
}

TEST_F(Analytics, AttemptsAndRetriesOutliveTheRunButNotALogout) {
  Restart();
  Play(0, COMPLETION_STATUS::COMPLETE);
  Play(1, COMPLETION_STATUS::FAIL);
  Restart();
  Play(1, COMPLETION_STATUS::FAIL);
  EXPECT_THAT(Delivered(), Contains("game attempt=2 mode:classic level:1"));
  // Level 0 was played once in the first run, so it now starts as attempt 2 with retry 1. Levels
  // are counted separately.
  Play(0, COMPLETION_STATUS::COMPLETE);
  EXPECT_THAT(Delivered(),
              testing::IsSupersetOf({"start game=1 mode:classic level:0 skin name:NONE attempt:2 retry:1",
                                     "game retry=1 mode:classic level:0"}));
  // Emptying the cache stands for the logout: the attempts of level 0 start at 1 again.
  DataCache::RemoveAll();
  Restart();
  Play(0, COMPLETION_STATUS::FAIL);
  EXPECT_THAT(Delivered(), Contains("game attempt=1 mode:classic level:0"));
}

TEST_F(Analytics, OnlySuccessfulRewardedAdsAndInterstitialsAreCounted) {
  using enum AdsEvents::AD_TYPE;
  Restart();
  AdsEvents::AdsShown(REWARDED, true, "shop");
  // Unlike the game attempts, the ad count outlives RemoveAll. The failed ad after the restart
  // still reports 1, and the next good one reports 2.
  DataCache::RemoveAll();
  Restart();
  AdsEvents::AdsShown(REWARDED, false, "");
  AdsEvents::AdsShown(REWARDED, true, "shop");
  // A banner reports 0 and has no entry in the stored counts, even when it succeeds.
  AdsEvents::AdsShown(BANNER, true, "");
  AdsEvents::PrintCrossPromotion("Other", AdsEvents::CROSSPROMOTION_FORMAT::BANNER_728_90, "menu");
  EXPECT_THAT(
      Delivered(),
      ElementsAre("shown rewarded=1 success:false", "shown rewarded=2 location:shop success:true",
                  "shown banner=0 success:true", "print CP banner_728_90=1 location:menu name:Other"));
  EXPECT_EQ(DataCache::GetJSONObject("ADS_EVENTS_DATA").ToString(),
            R"({"REWARDED count":2,"INTERSTITIAL count":0})");
}

TEST_F(Analytics, TheShopsAndPopUpsEventsHaveTheirNames) {
  using namespace Services::ExternalServices::Analytics;
  Restart();
  ShopEvents::TryBuy("hat");
  ShopEvents::FailBuy("hat", "poor");
  ShopEvents::Bought("hat");
  // The amount of 5 is a parameter here, and the event's own value stays 1.
  ShopEvents::ResourcesSpent("coins", 5, "skin", "hat");
  ShopEvents::UnlockSkin("fox");
  IAPEvents::BuyNoAds();
  PopupEvents::ShowRatingPopUp("menu");
  EXPECT_THAT(
      Delivered(),
      ElementsAre("try buy=1 item:hat", "error buy=1 item:hat reason:poor", "buy=1 item:hat",
                  "resources spent=1 name:coins amount:5 itemType:skin itemId:hat",
                  "unlock=1 type:skin name:fox", "buy no ads=1", "show popup=1 name:rating location:menu"));
}

}  // namespace
}  // namespace Velkor
