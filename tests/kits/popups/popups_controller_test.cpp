/*
 * Checks which pop-up the controller shows when asked for one: forced ones first, by priority and
 * cooldown, then a draw by weight. Manage builds a controller with one pop-up per letter, and each
 * showing appends its letter to a shared string, so a test reads the whole course of events as a
 * word. The last tests follow the no-ads offer from its showing to the event it reports on
 * closing.
 */
#include "kits/popups/popups_controller.h"

#include "engine/animation/animator.h"
#include "kits/popups/popup_no_ads.h"
#include "tests/support/analytics_log.h"
#include "tests/support/engine_test.h"

namespace Velkor::Orvan::PopupsManager {
namespace {

using engine::SceneObject;
using testing::ElementsAre;
using testing::EndsWith;

class Notice final : public Popup {};

/// No store is connected, so a test gives the answer.
struct NoAdsOffer final : PopupNoAds {
  using PopupNoAds::OnPurchaseAnswered;
};

class Popups : public EngineTest {
 protected:
  /// One pop-up for each letter; "N" sells the removal of ads.
  PopupsController& Manage(std::string_view ids) {
    SceneObject& object = NewObject();
    // Held inactive until its root and list are filled, so that the controller does not wake with
    // an empty configuration.
    object.SetActive(false);
    auto& manager = object.Add<PopupsController>();
    manager.popupsRootTransform = object;
    for (const char id : ids) {
      const auto build = [this, id](SceneObject& root) {
        Popup& popup = id == 'N' ? static_cast<Popup&>(root.Add<NoAdsOffer>()) : root.Add<Notice>();
        popup.animator = root.Add<engine::Animator>();
        popup.OnPopupShow.Add([this, id] { shown += id; });
      };
      manager.popupsConfig.push_back({{id}, {"Popup", build}});
    }
    object.SetActive(true);
    return manager;
  }

  static Popup& Get(const std::string& id) { return *PopupsController::Instance().GetPopupById(id); }

  /// What that many requests for any pop-up show.
  std::string Request(int count) {
    shown.clear();
    // An empty id leaves the choice to the controller.
    for (int i = 0; i < count; ++i) PopupsController::Instance().ShowPopup("");
    return shown;
  }

  std::string shown;
};

TEST_F(Popups, ForcedOnesGoByPriorityThenOrderAndSitOutTheirCooldown) {
  PopupsController& manager = Manage("WABC");
  // With no weight and nothing forced, no pop-up is a candidate.
  EXPECT_EQ(Request(2), "");
  Get("W").randomWeight = 100;
  for (const char* id : {"A", "B", "C"}) {
    Get(id).displayMode = PopupDisplayMode::ForcedIfAvailable;
    Get(id).callFrequencyCooldown = 3;
  }
  Get("C").showPriority = 1;
  // C leads by priority, then A and B in list order. On the fourth request those three are cooling
  // down, so the draw gets its turn and finds W. C has then sat out three requests and returns on
  // the fifth.
  EXPECT_EQ(Request(5), "CABWC");

  manager.ShowPopup("C");
  EXPECT_EQ(shown, "CABWC");
  // The flag overrides the cooldown that held C back just above.
  manager.ShowPopup("C", true);
  EXPECT_EQ(shown, "CABWCC");
}

TEST_F(Popups, TheDrawFollowsTheWeightsAndReportsWhatItShowed) {
  AnalyticsLog analytics(*this);
  Manage("ABCN");
  Get("A").randomWeight = 1;
  Get("B").randomWeight = 3;
  Get("C").randomWeight = -2;
  Get("N").randomWeight = 9;
  Request(400);
  EXPECT_NEAR(std::ranges::count(shown, 'B'), 300, 30);
  // A negative weight counts as none, and N stays out of the draw despite its weight of 9.
  EXPECT_EQ(shown.find_first_not_of("AB"), std::string::npos);

  std::string reported;
  // The event ends with the pop-up's id, so the last letters spell the order shown.
  for (const std::string& event : analytics.Take("open menu")) reported += event.back();
  EXPECT_EQ(reported, shown);
}

TEST_F(Popups, OneThatShunsAdsIsHeldBackOnceAnInterstitialMayHavePlayed) {
  ExpectError("Not initialized");
  Manage("A");
  Get("A").randomWeight = 1;
  Get("A").blockPopupAfterAd = true;
  EXPECT_EQ(Request(1), "A");
  // Only the time changes between the two requests.
  RunSeconds(31);
  EXPECT_EQ(Request(1), "");
}

TEST_F(Popups, ARepeatedIdStopsTheSetUpAndAnUnknownOneShowsNothing) {
  ExpectError("Popup with Id \"A\" already exists.");
  ExpectError("No popup has the id D");
  PopupsController& manager = Manage("ABAD");
  // Set-up ends at the second A, so D is not built either.
  EXPECT_EQ(manager.GetDisplayablePopups().size(), 2);
  manager.ShowPopup("D", true);
  manager.ShowPopup("B");
  EXPECT_EQ(shown, "B");
  // The failed request for D counts as well.
  EXPECT_EQ(manager.showPopupCounter(), 2);
  // A exists but is a Notice, so asking for it by another type yields nothing.
  EXPECT_FALSE(manager.GetPopupById<PopupNoAds>("A"));
}

TEST_F(Popups, ARefusedPurchaseLeavesTheNoAdsOfferOpen) {
  AnalyticsLog analytics(*this);
  PopupsController& manager = Manage("AN");
  manager.ShowPopup("N", true);
  manager.GetPopupOfType<PopupNoAds>()->OnBuyClicked();
  // The event is sent on closing, so its absence shows that the offer is still open.
  EXPECT_THAT(analytics.Take(), ElementsAre());
  Get("N").Hide();
  EXPECT_THAT(analytics.Take(),
              ElementsAre("popup no ads closed=1 no ads button clicked:false no ads bought:false"));
}

TEST_F(Popups, AnAnsweredPurchaseClosesTheNoAdsOfferAndCountsForThatShowingOnly) {
  AnalyticsLog analytics(*this);
  NoAdsOffer& offer = *Manage("N").GetPopupOfType<NoAdsOffer>();
  std::vector<bool> outcomes;
  offer.NoAdsBought.Add([&](bool bought) { outcomes.push_back(bought); });
  for (const bool bought : {false, true}) {
    offer.Show();
    // An answer closes the offer whether or not the purchase went through; the next Show starts
    // with both flags cleared, as the third round proves.
    offer.OnPurchaseAnswered(bought);
  }
  offer.Show();
  offer.Hide();
  EXPECT_THAT(outcomes, ElementsAre(false, true));
  EXPECT_THAT(analytics.Take(), ElementsAre(EndsWith("clicked:true no ads bought:false"),
                                            EndsWith("clicked:true no ads bought:true"),
                                            EndsWith("clicked:false no ads bought:false")));
}

}  // namespace
}  // namespace Velkor::Orvan::PopupsManager
