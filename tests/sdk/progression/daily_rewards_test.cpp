/*
 * Drives the daily reward controller from check-in to claim: a visit hands out a ticket for
 * today's position in the series, and a claim turns tickets into owned products. The fixture sets
 * the clock, ships a series and condenses the result to one letter a reward, so tests read as
 * dates and strings. The series start and last check-in are kept in the local profile, and today's
 * position is counted from that start. Several tests restart to tell stored state from state held
 * in memory. Later ones add a loopback backend, and the last checks the real shipped series
 * against the shop.
 */
#include <atomic>
#include <thread>

#include "engine/core/text.h"
#include "sdk/core/account/account.h"
#include "sdk/core/application/application_controller.h"
#include "sdk/progression/daily_rewards/daily_reward_admin.h"
#include "sdk/progression/daily_rewards/daily_reward_config.h"
#include "sdk/progression/daily_rewards/daily_reward_controller.h"
#include "sdk/progression/daily_rewards/daily_reward_days.h"
#include "sdk/shop/money/money_controller.h"
#include "sdk/shop/shop_sdk.h"
#include "tests/sdk/progression/rewards_test.h"

namespace Velkor::Services::MetaGame::DailyRewards {
namespace {

using namespace std::chrono_literals;
using Controller = DailyRewardController;
using Model::DailyRewardProduct;
using Shop::CURRENCY;
using STATE = DailyRewardProduct::STATE;
namespace chrono = std::chrono;

/// Five rewards: the caps add up, so that each grant shows.
constexpr std::string_view kSeries = R"([
  {"category_id": "hats", "product_id": "cap", "quantity": 1},
  {"category_id": "hats", "product_id": "crown", "quantity": 1},
  {"category_id": "hats", "product_id": "cap", "quantity": 2},
  {"category_id": "hats", "product_id": "crown", "quantity": 2},
  {"category_id": "hats", "product_id": "cap", "quantity": 10}])";

// Coins cost 10 and are active, while the soft currency costs 3 and is inactive. Premium has no
// entry at all, so the restore tests can tell an inactive price from an absent one.
constexpr std::string_view kApplication =
    R"([{"name": "Frelto", "slug": "frelto", "modules": {"daily_reward": {
  "rewards": [{"category_id": "hats", "product_id": "cap", "quantity": 1}],
  "restore_price": {"coins": {"active": true, "price": 10, "currency": "coins"},
                    "soft_currency": {"active": false, "price": 3}}}}}])";

class DailyRewards : public RewardsTest {
 protected:
  // Runs before each test body, so every test here on this fixture starts at noon on day 10 with
  // the five rewards, unless it ships another series or moves the clock.
  DailyRewards() {
    Ship("daily_rewards.json", kSeries);
    Ship("application.json", kApplication);
    At(10, 12h);
  }

  /// One letter a reward: claimable, Claimed, missed, or "-" when unavailable.
  static std::string Letters(const Controller::Rewards& rewards) {
    std::string letters;
    // The state's number indexes the string, so the letters must stay in the enum's order: 0 gives
    // A, 1 gives C, 2 gives a dash and 3 gives M. Reordering the enum breaks this without a
    // compile error.
    for (const auto& reward : rewards) letters += "AC-M"[static_cast<int>(reward->State)];
    return letters;
  }
  // Get checks the player in and may change the series, so calling this is a step of a test and
  // not just a reading.
  std::string Visit() { return Letters(Await(Controller::Get())); }
  // GetList reads without checking in: before the first visit it shows five dashes, where Visit
  // shows a ticket.
  std::string Look() { return Letters(Await(Controller::GetList())); }

  // Gives midnight at the start of that day in March 2024. Check-ins made at noon compare equal to
  // it, so the profile stores dates without a time of day.
  static sdk::DateTime Day(int day) { return chrono::local_days(2024y / 3 / day); }
  static sdk::DateTime LastCheckin() { return sdk::Account::GetMyLocalProfile()->LastCheckin; }
  static sdk::DateTime SeriesStart() { return sdk::Account::GetMyLocalProfile()->DailyRewardStrikeStart; }
  // Yields an empty string for a reward without a ticket, while a position past the end throws
  // from at().
  static std::string TicketOf(const Controller::Rewards& rewards, int position) {
    const auto& ticket = rewards.at(static_cast<std::size_t>(position))->ActionToken;
    return ticket ? ticket->action_token : "";
  }
  void VisitAndClaimAll() {
    Visit();
    Await(Controller::ClaimAll());
  }
};

// A ticket is stored when it is handed out, so a second visit on the same date, or a restart, must
// return the same one and not issue another.
TEST_F(DailyRewards, TheFirstVisitOfADayHandsOutOneTicketThatOutlivesARestart) {
  EXPECT_EQ(Look(), "-----");
  EXPECT_EQ(Visit(), "A----");
  const auto rewards = Await(Controller::GetList());
  const auto& ticket = *rewards[0]->ActionToken;
  EXPECT_EQ(ticket.action_id, "daily_reward");
  EXPECT_EQ(ticket.data.ToString(),
            R"({"reward_key":0,"reward":{"category_id":"hats","product_id":"cap","quantity":1}})");
  EXPECT_EQ(LastCheckin(), Day(10));
  EXPECT_EQ(SeriesStart(), Day(10));

  // One minute before midnight is still day 10, so this visit adds nothing.
  At(10, 23h + 59min);
  EXPECT_EQ(Visit(), "A----");
  Restart();
  EXPECT_EQ(Look(), "A----");
  EXPECT_EQ(TicketOf(Await(Controller::GetList()), 0), ticket.action_token);
  EXPECT_EQ(Controller::GetCheckinResponse()->ActionToken->action_token, ticket.action_token);
  EXPECT_EQ(LastCheckin(), Day(10));
  EXPECT_EQ(SeriesStart(), Day(10));
  // ShouldClaim stays false although a ticket is pending, because it turns true only once the last
  // reward of the series is claimable. NeedToClaim is the one that reports any pending ticket.
  EXPECT_FALSE(Controller::ShouldClaim() || Controller::ShouldRestore());
  EXPECT_TRUE(Await(Controller::NeedToClaim()));
  Await(Controller::ClaimAll());
  EXPECT_FALSE(Await(Controller::NeedToClaim()));
  EXPECT_EQ(Await(Controller::GetCurrentIndexNoCheckIn()), 0);
}

// Both calls are made before either is awaited. If each did its own check-in, the second could
// replace the first one's ticket, and the stored ticket would no longer match the list the caller
// holds.
TEST_F(DailyRewards, TwoVisitsBeforeTheSeriesHasLoadedShareOneListAndOneTicket) {
  const auto first = Controller::Get();
  const auto second = Controller::Get();
  EXPECT_EQ(Await(first), Await(second));
  EXPECT_EQ(Letters(Await(first)), "A----");
  const std::string ticket = TicketOf(Await(first), 0);
  EXPECT_EQ(Controller::GetCheckinResponse()->ActionToken->action_token, ticket);
  // The restart drops what is in memory, so the ticket compared next comes from storage, and the
  // claim shows that it is still honoured.
  Restart();
  EXPECT_EQ(TicketOf(Await(Controller::GetList()), 0), ticket);
  Await(Controller::Claim(Await(Controller::GetList())[0]));
  EXPECT_EQ(Look(), "C----");
}

// Each row is a run of visits and the letters after the last one. The date on the wall decides,
// not the hours elapsed: 23:30 and then 00:45 at an offset of one hour are 15 minutes apart but
// count as two days.
TEST_F(DailyRewards, DaysAreTheWallClocksDates) {
  struct Moment {
    int day;
    chrono::minutes time;
    chrono::hours offset = 0h;
  };
  struct Row {
    std::string name;
    std::vector<Moment> visits;
    std::string letters;
    bool broken = false;
  };
  // Setting the clock back from day 12 to day 10 gives no second ticket. Days 11 and 12 missed
  // together leave a single M at the position after the last visit, not one for each day.
  const std::vector<Row> rows = {
      {"a minute before and after midnight", {{10, 23h + 59min}, {11, 1min}}, "AA---"},
      {"the offset moves the date on", {{10, 23h + 30min}, {11, 45min, 1h}}, "AA---"},
      {"the offset moves the date back", {{11, 0h + 30min, 1h}, {10, 23h + 45min}}, "A----"},
      {"a clock set back", {{12, 12h}, {10, 12h}}, "A----"},
      {"two missed days", {{10, 12h}, {13, 12h}}, "AM---", true},
      {"every day of a week", {{10, 9h}, {11, 9h}, {12, 9h}, {13, 9h}, {14, 9h}}, "AAAAA"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows must not inherit the profile or tickets of the row before, so each begins from a clean
    // player.
    StartOver();
    std::string letters;
    for (const Moment& visit : row.visits) {
      At(visit.day, visit.time, visit.offset);
      letters = Visit();
    }
    EXPECT_EQ(letters, row.letters);
    EXPECT_EQ(Controller::ShouldRestore(), row.broken);
    // Only the full week ends in A, which makes it the only row where ShouldClaim holds.
    EXPECT_EQ(Controller::ShouldClaim(), row.letters.back() == 'A');
  }
  // A series that begins after today has no reward for today.
  StartOver();
  // The series starts on day 12 and the clock then reads day 10, so the position is 10 - 12 = -2.
  // It is reported as an error and not used as an index.
  At(12, 12h);
  Visit();
  At(10, 12h);
  EXPECT_THAT(AwaitError(Controller::GetActive()), testing::HasSubstr("no daily reward at position -2"));
}

TEST_F(DailyRewards, TwoMissedDaysAreMendedForTheirPrice) {
  for (int day : {10, 11, 12}) {
    At(day, 12h);
    VisitAndClaimAll();
  }
  // The series is unbroken at this point, so a restore is refused before any price matters.
  EXPECT_EQ(AwaitError(Controller::Restore(CURRENCY::COINS)), "Should not restore daily rewards");
  At(15, 12h);
  EXPECT_EQ(Visit(), "CCCM-");
  // Three visits on days 10 to 12 give 2, which matches the days between the first and last visit,
  // not the number of visits.
  EXPECT_EQ(Await(Controller::GetUserNbConsecutiveDays()), 2);

  EXPECT_EQ(AwaitError(Controller::Restore(CURRENCY::COINS)), "You don't have enough COINS");
  EXPECT_EQ(AwaitError(Controller::Restore(CURRENCY::IAP)), "DK_IAP is not actived");
  EXPECT_EQ(AwaitError(Controller::Restore(CURRENCY::PREMIUM)), "No restore price for premium_currency");
  // Three refused restores must leave the series broken and still open to mending.
  EXPECT_EQ(Visit(), "CCCM-");
  EXPECT_TRUE(Controller::ShouldRestore());

  // The soft currency's price is not offered on screen, but it is what a restore in it pays.
  Await(Money::MoneyController::MockEarning(CURRENCY::SOFT, 5));
  EXPECT_EQ(Await(Controller::Restore(CURRENCY::SOFT)), nullptr);
  // 5 earned less the price of 3 leaves 2, so the inactive price was charged in full.
  EXPECT_EQ(sdk::Account::GetMyLocalProfile()->WalletOf(CURRENCY::SOFT).Amount, 2);
  // Mending moves the start from day 10 to day 12, so that day 15 falls on position 15 - 12 = 3,
  // the fourth reward. The three claimed rewards before it keep their state.
  EXPECT_EQ(SeriesStart(), Day(12));
  EXPECT_EQ(LastCheckin(), Day(15));
  EXPECT_EQ(Visit(), "CCCA-");
  EXPECT_FALSE(Controller::ShouldRestore());
  Restart();
  EXPECT_EQ(Look(), "CCCA-");
  EXPECT_EQ(Await(Controller::GetActive())->Product->ProductId, "crown");
}

// A jump to day 20 marks the series as broken, but nothing is lost by it: back on day 11 the
// position is 11 - 10 = 1, the mark goes and the second ticket is handed out.
TEST_F(DailyRewards, AClockThatJumpedAheadAndCameBackLeavesTheSeriesWhole) {
  Visit();
  At(20, 12h);
  EXPECT_EQ(Visit(), "AM---");
  EXPECT_TRUE(Controller::ShouldRestore());
  At(11, 12h);
  EXPECT_EQ(Visit(), "AA---");
  EXPECT_FALSE(Controller::ShouldRestore());
  Restart();
  EXPECT_FALSE(Controller::ShouldRestore());
  Await(Money::MoneyController::MockEarning(CURRENCY::COINS, 10));
  // With the series whole again a restore is refused, and the 10 coins that would have paid for it
  // stay in the wallet.
  EXPECT_EQ(AwaitError(Controller::Restore(CURRENCY::COINS)), "Should not restore daily rewards");
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(Look(), "AA---");
}

// The unclaimed ticket of day 10 is granted by the reset itself, so starting over costs the player
// nothing already earned. The new series starts on day 13, the day of the reset.
TEST_F(DailyRewards, AResetGrantsWhatIsPendingAndBeginsAgain) {
  Visit();
  At(13, 12h);
  EXPECT_EQ(Visit(), "AM---");
  EXPECT_EQ(Await(Controller::Reset()), nullptr);
  EXPECT_EQ(Owned("cap"), 1);
  EXPECT_EQ(Visit(), "A----");
  EXPECT_EQ(SeriesStart(), Day(13));
  EXPECT_FALSE(Controller::ShouldRestore());
  // The fresh series is not broken, so a second reset is refused and cannot grant the cap again.
  EXPECT_EQ(AwaitError(Controller::Reset()), "Should not reset daily rewards");
  EXPECT_EQ(Owned("cap"), 1);
}

TEST_F(DailyRewards, ASeriesThatRunsOutBeginsAgainWithoutGrantingTwice) {
  for (int day = 10; day <= 14; ++day) {
    At(day, 12h);
    // Day 14 is left out so that the last reward is still unclaimed when the waiting days begin.
    if (day < 14) VisitAndClaimAll();
  }
  EXPECT_EQ(Visit(), "CCCCA");
  EXPECT_TRUE(Controller::ShouldClaim());
  // Caps so far are 1 + 2 = 3. The crowns of days 11 and 13 are not counted here.
  EXPECT_EQ(Owned("cap"), 3);

  // The last reward waits to be claimed: no day brings anything new, nor breaks the series.
  for (int day : {15, 16}) {
    At(day, 12h);
    EXPECT_EQ(Visit(), "CCCCA");
    EXPECT_TRUE(Controller::ShouldClaim());
    EXPECT_FALSE(Controller::ShouldRestore());
  }
  // The clock goes back from day 16 to day 15, and the pending reward can still be claimed.
  At(15, 12h);
  EXPECT_EQ(Await(Controller::ClaimAll()).size(), 1u);
  EXPECT_EQ(Owned("cap"), 13);
  // Claiming the last reward, 3 + 10 = 13 caps, begins the next series at once with a ticket for
  // the same day. No further visit is needed.
  EXPECT_EQ(Look(), "A----");
  EXPECT_EQ(SeriesStart(), Day(15));
  EXPECT_FALSE(Await(Controller::CheckIfBeginNewSerie()));
  Await(Controller::ClaimAll());
  // The new series grants its first cap, 13 + 1 = 14. It then stays claimed, so one day cannot
  // start series after series.
  EXPECT_EQ(Owned("cap"), 14);
  EXPECT_EQ(Look(), "C----");
}

TEST_F(DailyRewards, AFailedGrantGivesTheTicketsBackAndGrantsNothing) {
  // The shop has no product called ghost, so its grant fails while the cap beside it is valid.
  Ship("daily_rewards.json",
       R"([{"category_id": "hats", "product_id": "cap", "quantity": 1},
                                  {"category_id": "hats", "product_id": "ghost", "quantity": 1}])");
  Visit();
  At(11, 12h);
  const auto rewards = Await(Controller::Get());
  const std::string ghostTicket = TicketOf(rewards, 1);
  EXPECT_NE(AwaitError(Controller::Claim(rewards[1])), "(resolved)");
  // AwaitError returns "(resolved)" when the call succeeds, so this expects a failure. The valid
  // cap must be held back too: the count of 1 after its own later claim shows that this call
  // granted none.
  EXPECT_NE(AwaitError(Controller::ClaimAll()), "(resolved)");
  EXPECT_EQ(Look(), "AA");
  EXPECT_TRUE(Controller::ShouldClaim());
  Restart();
  EXPECT_EQ(Look(), "AA");
  // The ticket given back is the original one, and it survives the restart.
  EXPECT_EQ(TicketOf(Await(Controller::GetList()), 1), ghostTicket);

  Await(Controller::Claim(Await(Controller::GetList())[0]));
  Restart();
  EXPECT_EQ(Owned("cap"), 1);
  const auto claimed = Await(Controller::GetList())[0];
  EXPECT_EQ(AwaitError(Controller::Claim(claimed)), "Daily reward is not claimable");
  // A ticket that belongs to no reward in the list is refused by name and grants nothing.
  EXPECT_EQ(AwaitError(Controller::Claim(sdk::ActionToken("daily_reward", nullptr))),
            "No DailyRewardProduct was found with this action token");
  EXPECT_EQ(Owned("cap"), 1);
  EXPECT_EQ(Look(), "CA");
}

TEST_F(DailyRewards, AClaimStoppedAtAnyFrameIsMadeOnceOrNotAtAll) {
  Visit();
  Restart();
  // Stops the claim at successive frames and checks what is left each time. The empty Then drops
  // the claim's result, so that only its completion is passed on.
  ForEachStop([] { return Controller::ClaimAll().Then([] {}); },
              [&](bool settled) {
                const int owned = Owned("cap");
                const std::string letters = Look();
                // The grant and the ticket must change together. A cap with A showing could be
                // claimed twice, and C without a cap would be a lost reward.
                EXPECT_TRUE((owned == 0 && letters == "A----") || (owned == 1 && letters == "C----"))
                    << owned << letters;
                // Only an unfinished claim may be repeated. One that settled without granting
                // fails the count below.
                if (!settled && owned == 0) Await(Controller::ClaimAll());
                EXPECT_EQ(Owned("cap"), 1);
              });
}

TEST_F(DailyRewards, ARestoreStoppedAtAnyFrameIsPaidAndMadeOrNeither) {
  Visit();
  At(13, 12h);
  Visit();
  Await(Money::MoneyController::MockEarning(CURRENCY::COINS, 10));
  ForEachStop([] { return Controller::Restore(CURRENCY::COINS).Then([](const Controller::Ticket&) {}); },
              [&](bool settled) {
                const std::string state = fmt::format("coins {} {} {}", Coins(), Look(),
                                                      Controller::ShouldRestore() ? "broken" : "mended");
                // Payment and mending are one step: coins gone with the series still broken, or
                // mended for free, match neither string.
                EXPECT_THAT(state, testing::AnyOf("coins 10 AM--- broken", "coins 0 AA--- mended"));
                if (settled) {
                  EXPECT_EQ(state, "coins 0 AA--- mended");
                }
              });
}

TEST_F(DailyRewards, ASecondRestoreWhileTheFirstIsUnderWayPaysNothing) {
  Visit();
  At(13, 12h);
  Visit();
  Await(Money::MoneyController::MockEarning(CURRENCY::COINS, 30));
  // The application record is not read yet, so the first restore waits for it.
  Restart();
  // Neither call has finished when the other is made, so both start from a broken series. The
  // second must look again once the first is done, or the player would pay 20 for one mend.
  const auto first = Controller::Restore(CURRENCY::COINS);
  const auto second = Controller::Restore(CURRENCY::COINS);
  EXPECT_TRUE(first.pending());
  EXPECT_EQ(AwaitError(first), "(resolved)");
  EXPECT_EQ(AwaitError(second), "Should not restore daily rewards");
  // 30 less a single price of 10.
  EXPECT_EQ(Coins(), 20);
  EXPECT_EQ(Look(), "AA---");

  // One that fails leaves the next to try.
  At(16, 12h);
  EXPECT_EQ(Visit(), "AAM--");
  Restart();
  // The failing call comes first on purpose: its error must not block or reject the coins restore
  // behind it, which then takes the 20 coins to 10.
  const auto premium = Controller::Restore(CURRENCY::PREMIUM);
  const auto coins = Controller::Restore(CURRENCY::COINS);
  EXPECT_EQ(AwaitError(premium), "No restore price for premium_currency");
  EXPECT_EQ(AwaitError(coins), "(resolved)");
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(Look(), "AAA--");
}

TEST_F(DailyRewards, AnEmptyOrBrokenSeriesChangesNothing) {
  Ship("daily_rewards.json", "[]");
  EXPECT_EQ(Visit(), "");
  // With no reward to hand out, the check-in is not recorded either, so the day is not used up.
  EXPECT_TRUE(IsNever(LastCheckin()));
  EXPECT_THAT(AwaitError(Controller::GetActive()), testing::HasSubstr("no daily reward at position 0"));
  EXPECT_TRUE(Await(Controller::ClaimAll()).empty());

  for (const char* file : {"", "[{\"category_id\": ", "{\"a\": 1}"}) {
    StartOver();
    Ship("daily_rewards.json", file);
    EXPECT_NE(AwaitError(Controller::Get()), "(resolved)") << file;
    // A file that cannot be read as a list must leave no cache entry and no check-in date behind.
    EXPECT_FALSE(DataCache::HasDataKey(Controller::CACHE_KEY)) << file;
    EXPECT_TRUE(IsNever(LastCheckin())) << file;
  }
}

TEST_F(DailyRewards, RecordsReadWhatTheyWrite) {
  const DailyRewardProduct missed(
      Json(R"({"category_id": "c", "product_id": "p", "quantity": 2, "state": "missed"})"));
  EXPECT_EQ(missed.State, STATE::MISSED);
  EXPECT_EQ(missed.ToJSON().ToString(),
            R"({"category_id":"c","product_id":"p","quantity":2,"state":"missed"})");
  // Text that is not recognised falls back to claimable, and the capital letter in "Claimed" is
  // enough for that.
  for (const char* state : {"Claimed", "done"}) {
    EXPECT_EQ(DailyRewardProduct(Json(fmt::format(R"({{"state": "{}"}})", state))).State, STATE::CLAIMABLE);
  }
  EXPECT_EQ(Model::DailyRewardCheckinResponse().ToJSON().ToString(),
            R"({"should_restore":false,"should_claim":false})");

  const Model::DailyRewardConfig config(Json(R"({"rewards": [{"product_id": "p"}],
      "restore_price": {"iap": {"price": 1}, "soft_currency": {"active": true, "price": 2, "sku": "s"}}})"));
  EXPECT_EQ(config.GetRestorePrice(CURRENCY::IAP)->Price, 1);
  // Asking for NONE picks the active price. Here that is the soft currency's 2, as the iap entry
  // is not marked active.
  EXPECT_EQ(config.GetRestorePrice(CURRENCY::NONE)->Price, 2);
  EXPECT_EQ(config.GetRestorePrice(CURRENCY::SOFT)->Sku, "s");
  EXPECT_EQ(config.GetRestorePrice(CURRENCY::COINS), nullptr);
  // Writing, reading and writing again must give the same text, so no field is lost on the way.
  EXPECT_EQ(Model::DailyRewardConfig(config.ToJSON()).ToJSON().ToString(), config.ToJSON().ToString());
  // A price that is no object is none, rather than a restore for nothing.
  const Model::DailyRewardConfig broken(Json(R"({"restore_price": {"coins": 10, "soft_currency": null}})"));
  EXPECT_EQ(broken.GetRestorePrice(CURRENCY::COINS), nullptr);
  EXPECT_EQ(broken.GetRestorePrice(CURRENCY::SOFT), nullptr);
}

TEST_F(DailyRewards, OnlineTheSeriesAndTheModuleTravelWithTheirFields) {
  Restart(Players::Online);
  AnswerData("*", R"({"daily_reward": [{"category_id": "hats", "product_id": "crown", "quantity": 3}]})");
  Await(Controller::GetList());
  // The backend's answer is stored in its own time, so the test waits until its single reward is
  // in the cache.
  WaitUntil([] { return DataCache::GetJSONArray(Controller::CACHE_KEY).Count() == 1; });
  EXPECT_THAT(targets(), testing::ElementsAre("/stage/frelto/daily_reward/get"));
  EXPECT_EQ(lastRequest().field("language").value, "en");

  OpenMemberSessions();
  AnswerData("*", R"({"application": {"slug": "frelto",
                                        "modules": {"daily_reward": {"restore_price": {"coins": {"price": 4}}}}}})");
  const JSONObject module = {{"module", "daily_reward"}, {"data", JSONObject{{"rewards", JSONArray()}}}};
  const auto config = Await(DailyRewardAdmin::Update(module));
  EXPECT_EQ(config->GetRestorePrice(CURRENCY::COINS)->Price, 4);
  // Update must not add its own request fields, such as the token, to the caller's object.
  EXPECT_THAT(module.Keys(), testing::ElementsAre("module", "data"));
  const auto sent = server.requests();
  // The three requests are the series fetched above, the module update, and then a fetch of the
  // application, from which the returned config is read.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_THAT(sent[1].target, testing::EndsWith("/admin/application/module/update"));
  EXPECT_EQ(sent[1].field("module").value, "daily_reward");
  EXPECT_EQ(sent[1].field("data").value, R"({"rewards":[]})");
  // The data object travels as percent-encoded JSON in a form body: %7B is an opening brace and
  // %22 a quotation mark.
  EXPECT_THAT(sent[1].body, testing::StartsWith("module=daily_reward&data=%7B%22rewards%22%3A%5B%5D%7D&"));
  EXPECT_EQ(sent[1].field("token").value, "PRODUCTION-secret");
  EXPECT_THAT(sent[2].target, testing::EndsWith("/admin/application/get"));
  EXPECT_EQ(sent[2].field("appSlug").value, "frelto");
}

TEST_F(DailyRewards, OnlineTheBackendsSeriesKeepsTheTicketsThatTheDeviceHandedOut) {
  // The first answer waits until the shipped series has answered the first visit. Later ones give more for
  // the last day.
  auto release = std::make_shared<std::atomic<bool>>(false);
  // The handler holds shared pointers because it runs apart from the test body. Its wait ends
  // after 1000 rounds of 10 ms, about ten seconds, so a failed test cannot hang the server.
  server.AnswerWith("*", [release, answers = std::make_shared<std::atomic<int>>(0)](const auto&) {
    for (int i = 0; i < 1000 && !*release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string series =
        (*answers)++ == 0 ? std::string(kSeries) : engine::Replaced(std::string(kSeries), "10", "20");
    return LoopbackServer::Reply{.body = R"({"status": 1, "data": {"daily_reward": )" + series + "}}"};
  });
  Restart(Players::Online);
  // Until the backend's series is kept, with the last day's quantity of that answer.
  const auto answered = [&](std::size_t count, int lastQuantity) {
    // Checks the request count along with the quantity, so an unexpected extra fetch fails the
    // wait too.
    WaitUntil([&] {
      const JSONArray kept = DataCache::GetJSONArray(Controller::CACHE_KEY);
      return server.requests().size() == count && kept.Count() > 0 &&
             kept[kept.Count() - 1]["quantity"].ToInt() == lastQuantity;
    });
  };
  EXPECT_EQ(Visit(), "A----");
  *release = true;
  answered(1, 10);
  // The backend's series carries no tickets, so the A here must have been carried over from the
  // shipped list.
  EXPECT_EQ(Look(), "A----");
  Restart(Players::Online);
  EXPECT_EQ(Look(), "A----");

  // Three hours on, the expired list answers and the backend refreshes it.
  host().Advance(3 * 3600 + 1);
  EXPECT_EQ(Look(), "A----");
  answered(2, 20);
  EXPECT_EQ(Look(), "A----");
  At(11, 12h);
  EXPECT_EQ(Visit(), "AA---");
  Restart(Players::Online);
  const auto rewards = Await(Controller::GetList());
  EXPECT_EQ(Letters(rewards), "AA---");
  EXPECT_EQ(rewards.back()->Product->Quantity, 20);
  Await(Controller::ClaimAll());
  EXPECT_EQ(Owned("cap") + Owned("crown"), 2);
}

TEST_F(DailyRewards, OnlineATicketThatIsNoObjectIsNone) {
  Restart(Players::Online);
  Ship("daily_rewards.json", "");
  AnswerData("*", R"({"daily_reward": [
      {"category_id": "hats", "product_id": "cap", "quantity": 1, "action_token": 7},
      {"category_id": "hats", "product_id": "crown", "quantity": 1, "action_token": "free"}]})");
  // Neither 7 nor "free" is a JSON object, so both rewards show as unavailable. The visit then
  // issues a proper ticket for the first one only.
  EXPECT_EQ(Look(), "--");
  EXPECT_EQ(Visit(), "A-");
  Await(Controller::ClaimAll());
  EXPECT_EQ(Owned("cap") + Owned("crown"), 1);
  EXPECT_EQ(Model::DailyRewardCheckinResponse(Json(R"({"action_token": "free"})")).ActionToken, nullptr);
}

TEST_F(DailyRewards, TheShippedEditionAsksTheBackendNothing) {
  Visit();
  Await(Controller::ClaimAll());
  EXPECT_THAT(targets(), testing::IsEmpty());
}

using ShippedRewards = BackendTest;

// Uses the series and prices that really ship, so an edit to one file that is not matched in the
// others shows up here.
TEST_F(ShippedRewards, AWeekOfTheShopsProductsIsOfferedAndMendedInCoinsOrPremiumCurrency) {
  const auto rewards = Await(Controller::Get());
  ASSERT_EQ(rewards.size(), 7u);
  const auto application = Await(ApplicationController::GetSelectedApplication());
  const auto config = Model::DailyRewardConfig::Of(*application);
  ASSERT_EQ(config->Rewards.size(), rewards.size());
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const auto& reward = *rewards[i]->Product;
    // The application's config repeats the series, and the two copies must agree field by field.
    EXPECT_EQ(config->Rewards[i]->ToJSON().ToString(), reward.ToJSON().ToString());
    EXPECT_NE(Await(Shop::ShopSDK::GetProduct(reward.CategoryId, reward.ProductId)), nullptr)
        << reward.ProductId;
  }
  EXPECT_TRUE(config->GetRestorePrice(CURRENCY::COINS)->Active);
  EXPECT_TRUE(config->GetRestorePrice(CURRENCY::PREMIUM)->Active);
  EXPECT_FALSE(config->GetRestorePrice(CURRENCY::SOFT)->Active);
  const JSONObject chests = application->ModulesConfig.at("chests");
  EXPECT_EQ(chests.ToString(), R"({"nbSlots":4,"timePerCurrency":600000,"acceleration":600000})");

  const auto& first = *rewards[0]->Product;
  // The quantity is read before and after, so the check holds whatever the player owns at the
  // start.
  const int before = Await(Shop::ShopSDK::GetProduct(first.CategoryId, first.ProductId))->Quantity;
  Await(Controller::Claim(rewards[0]));
  EXPECT_EQ(Await(Shop::ShopSDK::GetProduct(first.CategoryId, first.ProductId))->Quantity,
            before + first.Quantity);
}

}  // namespace
}  // namespace Velkor::Services::MetaGame::DailyRewards
