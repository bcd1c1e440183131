/*
 * Plays the daily race as a player would, by tapping widgets and letting a pilot run the course,
 * and checks coins, items and screens. Begin fixes the test group, coins and stage before the
 * launch; restarts and jumps of the host's clock then show what is kept and what a new day brings.
 * The towns follow one another day by day and repeat after four. A try beyond the free one costs
 * 500 coins or an ad. The last tests cover the reminders written when the game loses focus.
 */
#include "desktop/native/notification_schedule.h"
#include "engine/animation/animator.h"
#include "engine/render/fog.h"
#include "engine/ui/language.h"
#include "engine/ui/probe.h"
#include "foundation/cache/data_cache.h"
#include "game/daily/daily_race_controller.h"
#include "game/daily/sub_popup_daily_race.h"
#include "game/flow/coins_controller.h"
#include "game/flow/game_controller.h"
#include "game/meta/chest_room/sub_chest_room_controller.h"
#include "game/meta/shop/sub_shop_controller.h"
#include "sdk/progression/notifications/local_notification_handler.h"
#include "tests/game/game_test.h"
#include "tools/driver/game_driver.h"

namespace game {
namespace {

using driver::Pilot;
using engine::ui::CanTap;
using engine::ui::IsShown;
using engine::ui::TextOf;
using testing::HasSubstr;
using Velkor::DataCache;

constexpr double kDay = 24 * 3600;

class DailyJourney : public GameTest {
 protected:
  // The group and the coins are stored before the launch, so the game finds them as it starts.
  void Begin(const std::string& group, int coins = 0, int stage = DailyRaceController::kFirstStage) {
    DataCache::CacheValue("AB_GROUP_DailyRace", group);
    SaveCoins(coins);
    player.StartAt(stage);
  }

  /// And waits for the next screen.
  void Go(std::string_view widget) { TapOn(widget, driver::GameDriver::kChangeOfScenery); }

  /// Until the end panel's bar has come to rest.
  void Race(Pilot pilot) {
    TapOn("PlayDaily");
    player.FinishRace(pilot);
    RunSeconds(3.5);
  }

  // Looked up at each call, so it follows a restart or a change of day. A reference kept from an
  // earlier call may not.
  DailyRace& today() { return Find<DailyRaceController>().GetCurrentDailyRace(); }
  int ItemsWon() {
    return static_cast<int>(
        std::ranges::count_if(today().ShopItems, [](auto& item) { return item->IsUnlocked(); }));
  }

  driver::GameDriver player{*this};
};

class DailyJourneyOfGroup : public DailyJourney, public testing::WithParamInterface<std::string> {};

TEST_P(DailyJourneyOfGroup, ThreeCleanTriesWinTheTownsItemsAndTheShopOpensOnTheLast) {
  // Exactly the price of one try, so the second retry has to be for an ad.
  Begin(GetParam(), 500);
  Go("DailyButton");
  EXPECT_EQ(TextOf("RewardBoard/Town"), "NEW YORK");
  EXPECT_EQ(IsShown("PointBar"), GetParam() == "WithPoint");
  EXPECT_NE(IsShown("PercentageBar"), IsShown("PointBar"));
  const std::vector<int> chestCoins = GetParam() == "WithPoint"
                                          ? std::vector{250, 40, 40, 20, 20, 15, 15, 10, 10}
                                          : std::vector{250, 50, 50, 25, 25, 15, 15, 10, 10};
  EXPECT_EQ(Find<SubChestRoomController>().coinAmounts, chestCoins);

  Race(Pilot::Steer);
  // In the group with points the items come from a total that grows with each try. The others go
  // by the result, and a first try is kept out of the top band however fast it was.
  EXPECT_EQ(ItemsWon(), GetParam() == "WithPoint" ? 1 : 2);
  const float firstTime = today().PlayerLastTime;
  Go("DailyEndPanel/RetryForCoins");
  EXPECT_EQ(coins(), 0);

  Race(Pilot::Steer);
  EXPECT_EQ(ItemsWon(), 2);
  EXPECT_FALSE(CanTap("DailyEndPanel/RetryForCoins"));
  TapOn("DailyEndPanel/RetryForAd", 5);

  Race(Pilot::Steer);
  EXPECT_EQ(ItemsWon(), 3);
  // Two tries came before the third, so the nerf takes off 2 seconds and the other groups nothing.
  EXPECT_NEAR(firstTime - today().PlayerLastTime, GetParam() == "WithNerf" ? 2 : 0, 0.2)
      << "the nerf takes a second off a top time for each earlier try";
  EXPECT_TRUE(CanTap("DailyEndPanel/RetryForAd"));
  Go("NoThanks");
  EXPECT_TRUE(shop().IsOpen());
  EXPECT_EQ(shop().GetSelectedItem(kSkins), today().ShopItems.back());
  // Three daily races do not move the player on in the classic stages.
  EXPECT_EQ(Find<GameController>().GetCurrentStage(), DailyRaceController::kFirstStage);
}

// The group's name becomes the test's name, so it may hold only characters that GoogleTest accepts
// there.
INSTANTIATE_TEST_SUITE_P(, DailyJourneyOfGroup,
                         testing::Values("WithPoint", "WithoutPointAndNerf", "WithNerf"),
                         [](const auto& info) { return info.param; });

// The reward times follow the courses: a clean run earns the best with a second to spare, and a runner that
// never steers misses the third.
TEST_F(DailyJourney, EachTownsBestRewardTakesANearlyCleanRunAndIdlingMissesTheThird) {
  Begin("WithNerf");
  for (const Pilot pilot : {Pilot::Idle, Pilot::Steer}) {
    for (int town = 0; town < 4; ++town) {
      Go("DailyButton");
      Race(pilot);
      const DailyRace& race = today();
      SCOPED_TRACE(testing::Message() << "town " << town << (pilot == Pilot::Idle ? ", idle" : ", steer"));
      // Each run is a day later and the towns repeat after four, so the steering pilot begins in
      // New York again on the fifth day.
      EXPECT_EQ(race.TownType, static_cast<TownType>(static_cast<int>(TownType::NewYork) + town));
      if (pilot == Pilot::Idle) {
        EXPECT_GT(race.PlayerLastTime, race.ThirdRewardTime);
        EXPECT_LE(race.NbRewardGet, 1);
      } else {
        EXPECT_LE(race.PlayerLastTime, race.BestRewardTime);
        // Keeps the reward time close to the course: a best time that is more than 2 seconds too
        // generous fails as well.
        EXPECT_GT(race.PlayerLastTime, race.BestRewardTime - 2);
      }
      // The clock moves between two launches, so the new day is met at the start and not by the
      // midnight signal.
      host().utcSeconds += kDay;
      player.Start();
    }
  }
}

TEST_F(DailyJourney, ABoughtTryIsChargedOnceAndKeptAcrossARestart) {
  Begin("WithNerf", 1200);
  Go("DailyButton");
  Race(Pilot::Idle);
  EXPECT_EQ(ItemsWon(), 1);

  player.Start();
  Go("DailyButton");
  EXPECT_FALSE(IsShown("PlayDaily"));
  Go("DailyCanvas/RetryForCoins");
  // Asks a second time while the bought try is unused. It must not be charged again: 1200 - 500 =
  // 700.
  Find<GameController>().BuyDailyChance();
  EXPECT_EQ(coins(), 700);

  // The first round restarts with the try bought but not begun. It ends inside the race, so the
  // second round restarts from there, and the try must be on offer both times.
  for (const char* quitWhen : {"in the menu", "during the race"}) {
    SCOPED_TRACE(quitWhen);
    player.Start();
    Go("DailyButton");
    Go("PlayDaily");
  }
}

TEST_F(DailyJourney, AWatchedTryIsKeptAcrossARestart) {
  Begin("WithNerf");
  Go("DailyButton");
  Race(Pilot::Idle);
  TapOn("DailyEndPanel/RetryForAd", 5);
  player.Start();
  Go("DailyButton");
  EXPECT_TRUE(CanTap("PlayDaily"));
}

TEST_F(DailyJourney, ATryIsOfferedForCoinsOnlyWhileTheyLast) {
  // One coin short of a try, so the purchase is refused until the coin is added below.
  Begin("WithNerf", 499);
  today().SetCanPlay(false);
  Find<GameController>().BuyDailyChance();
  EXPECT_FALSE(today().CanPlay);

  Find<CoinsController>().AddCoins(1);
  Go("DailyButton");
  EXPECT_TRUE(CanTap("DailyCanvas/RetryForCoins"));

  Go("ShopButton");
  // Spends coins in the shop, after which the offer is still shown but can no longer be tapped.
  TapOn("Buy", 4);
  Go("ShopScreen/Back");
  EXPECT_TRUE(IsShown("DailyCanvas/RetryForCoins"));
  EXPECT_FALSE(CanTap("DailyCanvas/RetryForCoins"));
}

TEST_F(DailyJourney, ARewardIsCelebratedOnlyAfterTheTryThatWonIt) {
  Begin("WithNerf", 500);
  const engine::Animator& unlock = *Find<DailyRaceController>()._previewAnimator[0];
  Go("DailyButton");
  Race(Pilot::Idle);
  EXPECT_TRUE(unlock.enabled());

  Go("DailyEndPanel/RetryForCoins");
  // As slow as the first run, so it wins nothing new. The item is unlocked by now, and that alone
  // must not start the animation.
  Race(Pilot::Idle);
  EXPECT_FALSE(unlock.enabled());
}

TEST_F(DailyJourney, TurningBackAtOnceLeavesNoMistOverTheClassicCourse) {
  Begin("WithNerf");
  const float clearSight = engine::Fog::Current().end;
  // Taps without waiting for the change of scenery, so the way back begins while the daily scene
  // is still coming in.
  TapOn("DailyButton");
  TapOn("ClassicButton", 2);
  EXPECT_EQ(engine::Fog::Current().end, clearSight);
}

TEST_F(DailyJourney, MidnightIsNoticedBeforeAnyBannerHasBeenShown) {
  Begin("WithNerf");
  // Makes sure the case is the intended one: the change of day must not depend on a banner being
  // there.
  ASSERT_TRUE(Find<DailyRaceController>().GetBanniereBehaviours().empty());
  host().Advance(kDay);
  RunSeconds(2);
  EXPECT_EQ(today().TownType, TownType::Paris);
}

TEST_F(DailyJourney, MidnightWaitsForTheRaceAndThenBringsTheClocksTown) {
  Begin("WithNerf", 500);
  Go("DailyButton");
  Go("PlayDaily");
  // Two midnights pass during the race. The result still belongs to New York, and the day changes
  // only afterwards, straight to Tokyo without a stop in Paris.
  host().Advance(2 * kDay);
  player.FinishRace(Pilot::Idle);
  RunSeconds(3);
  EXPECT_EQ(today().TownType, TownType::NewYork);
  EXPECT_EQ(ItemsWon(), 1);

  // The tap was meant to buy a try for the old day. The new day brings its own, so no coins go and
  // the game returns to the classic mode.
  TapOn("DailyEndPanel/RetryForCoins", 3);
  EXPECT_EQ(coins(), 500) << "the new day's try is free";
  EXPECT_EQ(today().TownType, TownType::Tokyo);
  EXPECT_TRUE(today().CanPlay);
  EXPECT_FALSE(Find<GameController>().IsDailyModeActive());
}

TEST_F(DailyJourney, AnItemThatIsOwnedPaysCoinsWhenItsTownComesRoundAgain) {
  Begin("WithNerf");
  // The first visit wins the item and pays nothing. Four days later the same town offers what is
  // already owned, and the same result pays 100 coins.
  for (const int coinsAfter : {0, 100}) {
    Go("DailyButton");
    Race(Pilot::Idle);
    EXPECT_EQ(coins(), coinsAfter);
    host().utcSeconds += 4 * kDay;
    player.Start();
  }

  // Eight days forward and thirty back puts the clock 22 days before the first launch. The race
  // must still be open.
  host().utcSeconds -= 30 * kDay;
  player.Start();
  Go("DailyButton");
  EXPECT_TRUE(CanTap("PlayDaily"));
}

TEST_F(DailyJourney, TheFifthWinBringsAnInvitationAndTheClassicRaceStillRunsAfterAVisit) {
  Begin("WithNerf");
  ASSERT_EQ(player.Race(Pilot::Steer).place, 1);
  Go("Continue");
  Go("GoToDaily");
  EXPECT_TRUE(CanTap("PlayDaily"));

  Go("ClassicButton");
  // A course left in disorder by the visit would make the runner fall, so a clean run shows that
  // it was restored.
  EXPECT_EQ(player.Race(Pilot::Steer).respawns, 0);
}

TEST_F(DailyJourney, TheInvitationReturnsToTheMenuOnce) {
  Begin("WithNerf");
  Finish(1);
  Go("Continue");
  TapOn("Later");
  // The popup has already been closed by the tap; hiding it again must not return to the menu
  // twice.
  Find<SubPopupDailyRace>().Hide(false);
  RunSeconds(1);
  EXPECT_EQ(CountLogged("Return to menu"), 1);
  EXPECT_TRUE(CanTap("DailyButton"));
}

TEST_F(DailyJourney, OnlyALaunchFromAReminderIsReportedAsOne) {
  Begin("WithNerf");
  EXPECT_THAT(Statistics(), Not(HasSubstr("open from notif")));
  // Raises the event by hand, as a launch from a reminder would. The ordinary launch before it
  // must leave no trace in the statistics.
  Find<Velkor::LocalNotificationHandler>().OnAppLaunchedFromNotification.Invoke("new_race");
  EXPECT_THAT(Statistics(), HasSubstr("open from notif"));
}

TEST_F(DailyJourney, RemindersSpeakThePlayersLanguageAndNeedNoController) {
  Begin("WithNerf");
  engine::ui::Language::SetCurrent("French");
  // Takes the controller away before the focus is lost, since the schedule has to be written
  // without it.
  engine::PerEngine<engine::Ref<DailyRaceController>>() = nullptr;
  SetFocus(false);
  const std::string schedule = engine::ReadFile(desktop::NotificationSchedule::Path()).value_or("");
  // It is noon, so the reminder at 18:00 would still be ahead today. Without the controller it is
  // left out, and the next two days make up the three.
  EXPECT_EQ(Velkor::JSONNode::Parse(schedule).Count(), 3) << "none for today";
  EXPECT_THAT(schedule, HasSubstr("Plus que 6 h"));
}

TEST_F(DailyJourney, RemindersAreScheduledOnLeavingAndCancelledOnReturn) {
  const auto hoursAhead = [&] {
    SetFocus(false);
    // Sorted, and keeps duplicates, so a reminder that was scheduled twice would show up.
    std::multiset<long> hours;
    const auto schedule = engine::ReadFile(desktop::NotificationSchedule::Path());
    for (const auto& reminder : Velkor::JSONNode::Parse(schedule.value_or("[]")).Children()) {
      hours.insert(std::lround((reminder["dueUtcMs"].ToDouble() / 1000 - host().utcSeconds) / 3600));
    }
    SetFocus(true);
    // Coming back removes the whole file, which lets the next call start from nothing.
    EXPECT_FALSE(exists(desktop::NotificationSchedule::Path()));
    return hours;
  };
  host().utcSeconds -= 4 * 3600;
  Begin("WithNerf");
  // Reminders fall at 9:00 and 18:00. From 08:00 that is 1 and 10 hours for today, 25 and 34 for
  // tomorrow, and 49 for the morning after.
  EXPECT_THAT(hoursAhead(), testing::ElementsAre(1, 10, 25, 34, 49)) << "at 08:00 with a try left";
  today().SetCanPlay(false);
  EXPECT_THAT(hoursAhead(), testing::ElementsAre(25, 34, 49)) << "at 08:00 with the try used";
  today().SetCanPlay(true);
  host().Advance(12 * 3600);
  // Both of today's hours are past, so the list begins with 9:00 tomorrow, 13 hours away.
  EXPECT_THAT(hoursAhead(), testing::ElementsAre(13, 22, 37, 46)) << "at 20:00";
}

}  // namespace
}  // namespace game
