/*
 * Drives the achievements controller through value changes and reward claims, offline and against
 * a scripted backend. A change is applied locally and answers the caller first; online the backend
 * is told as well, and its answer may then correct values, add tickets or set products. Prizes are
 * granted either for a ticket held by a threshold or for crossing a threshold with a new value.
 * Most checks follow a restart, because what counts is what was stored. The fixture starts "races"
 * at 15, with thresholds at 10, 20 and 30 and a ticket on the second.
 */
#include "sdk/progression/achievements/achievements_controller.h"

#include "foundation/cache/data_cache.h"
#include "sdk/core/account/account.h"
#include "sdk/core/request/request_handler.h"
#include "tests/sdk/progression/achievements_test.h"

namespace Velkor::Services::MetaGame::Achievements {
namespace {

using Shop::CURRENCY;
using testing::ElementsAre;
using testing::IsEmpty;
using Controller = AchievementsController;

using Achievements = AchievementsTest;

TEST_F(Achievements, AValueCrossesTheThresholdsBetweenTheOldAndTheNew) {
  // The rows run in order, each from the value the last one left. From 15 to 25 passes 20, and
  // reaching 30 exactly counts as crossing it. Going down crosses nothing, but climbing again from
  // 5 to 20 crosses 10 and 20 once more. Increments stop at INT_MAX instead of wrapping, so adding
  // 1 there crosses nothing, and adding INT_MIN then gives -1.
  const struct {
    std::function<Promise<bool>()> change;
    bool crossed;
    int value;
  } rows[] = {
      {[] { return Controller::SetUserValue("races", 25); }, true, 25},
      {[] { return Controller::IncrementUserValue("races", 5); }, true, 30},
      {[] { return Controller::SetUserValue("races", 5); }, false, 5},
      {[] { return Controller::SetUserValue("races", 20); }, true, 20},
      {[] { return Controller::IncrementUserValue("races", INT_MAX); }, true, INT_MAX},
      {[] { return Controller::IncrementUserValue("races", 1); }, false, INT_MAX},
      {[] { return Controller::IncrementUserValue("races", INT_MIN); }, false, -1},
      {[] { return Controller::SetUserValue("wins", 3); }, false, 3},
      {[] { return Controller::SetUserValue("laps", 10); }, true, 10},
  };
  for (const auto& row : rows) {
    // The value in a row only labels a failure; the stored values are checked after the loop.
    EXPECT_EQ(Await(row.change()), row.crossed) << row.value;
  }
  EXPECT_EQ(One("races")->UserValue, -1);
  EXPECT_EQ(One("laps")->UserValue, 10);
  // The step from 10 to 12 fails offline, as does the claim for the third threshold of "laps"
  // further down.
  EXPECT_EQ(AwaitError(Controller::SetUserValue("laps", 12)), "OFFLINE SELECTED");
  EXPECT_EQ(AwaitError(Controller::SetUserValue("nobody", 1)), "Achievement nobody not found");
  // The threshold at 10, whose prize is "speed", was crossed on the way, but changing a value
  // never grants a prize by itself.
  EXPECT_EQ(Owned("boosts", "speed"), 0);
}

TEST_F(Achievements, OnlineAValueIsSentAndTheAnswerSetsItAndBringsTickets) {
  GoOnline();
  AnswerData("/stage/frelto/achievements/send", R"({"achievements": {"races": 40}, "action_tokens": [
      {"action_id": "a30", "action_token": "t30", "data": {"threshold": 2}},
      {"action_id": "a9", "action_token": "t9", "data": {"threshold": 5}},
      {"action_id": "ax", "action_token": "tx", "data": {"threshold": "two"}}]})");
  // The promise tells of the local step from 15 to 25. The 40 from the backend arrives afterwards,
  // so it is waited for separately.
  EXPECT_TRUE(Await(Controller::SetUserValue("races", 25)));
  WaitUntil([&] { return One("races")->UserValue == 40; });
  EXPECT_THAT(Sent("/achievements/send").at(0).body,
              testing::StartsWith("key=races&value=25&increment=false&deviceId="));
  // Of the three tickets, index 2 is registered, index 5 is past the last threshold, and "two" is
  // not an index. The bad ones are logged without costing the good one.
  WaitUntil([&] { return One("races")->Thresholds[2]->HasActionToken(); });
  EXPECT_EQ(CountLogged("Got action token for a threshold that does not exist : 5"), 1);
  EXPECT_EQ(CountLogged("An action token names no threshold"), 1);
  Restart(Players::Online);
  EXPECT_THAT(State("races"), ElementsAre(40, 0, 1, 1));

  AnswerData("*", "{}");
  AnswerData("/stage/frelto/achievements/send",
             R"({"achievements": {"races": 50}, "action_tokens": {"a": 1}})");
  Await(Controller::IncrementUserValue("races", 1));
  WaitUntil([&] { return CountLogged("\"action_tokens\" is no array") > 0; });
  // The answer is refused as a whole because its tickets are not in an array, so its 50 is not
  // applied and the local 40 + 1 remains.
  EXPECT_EQ(One("races")->UserValue, 41);
  EXPECT_EQ(Sent("/achievements/send").at(1).field("increment").value, "true");
}

TEST_F(Achievements, AClaimGrantsTheFirstTicketedPrizeAndAFailedGrantGivesTheTicketBack) {
  const auto races = One("races");
  races->RegisterActionToken("a30", "t30", 2);
  races->Save(false);
  // Tickets are used from the lowest threshold up: 20 gives the shield, then 30 the robot. The
  // threshold at 30 pays although the value is 15, since a ticket is enough here.
  EXPECT_EQ(Await(Controller::ClaimReward("races", CURRENCY::NONE))->Products.at(0)->ProductId, "shield");
  EXPECT_EQ(Await(Controller::ClaimReward("races", CURRENCY::NONE))->Products.at(0)->ProductId, "robot");
  EXPECT_EQ(AwaitError(Controller::ClaimReward("races", CURRENCY::NONE)), "No reward available");
  EXPECT_EQ(Owned("boosts", "shield"), 1);
  EXPECT_EQ(Owned("skins", "robot"), 1);
  // The action id stays behind after its token is spent, so the id alone does not mean that there
  // is something to claim.
  EXPECT_EQ(races->Thresholds[1]->ActionId, "a20");

  const auto laps = One("laps");
  laps->RegisterActionToken("a12", "t12", 2);
  laps->Save(false);
  EXPECT_EQ(AwaitError(Controller::ClaimReward("laps", CURRENCY::COINS)), "OFFLINE SELECTED");
  Restart();
  // The failed grant must leave the ticket in the stored record, so that the player can claim
  // again later.
  EXPECT_THAT(State("laps"), ElementsAre(0, 0, 0, 1));
  EXPECT_THAT(State("races"), ElementsAre(15, 0, 0, 0));
  EXPECT_EQ(Owned("boosts", "shield"), 1);
}

TEST_F(Achievements, ATicketWithoutAPrizeIsSpentAndTheNextClaimReachesTheTicketsAfterIt) {
  const auto laps = One("laps");
  // The third threshold borrows the prize of the first, which can be granted offline, unlike its
  // own.
  laps->Thresholds[2]->Prize = laps->Thresholds[0]->Prize;
  laps->RegisterActionToken("a9", "t9", 1);
  laps->RegisterActionToken("a12", "t12", 2);
  laps->Save(false);
  // The threshold at index 1 has a ticket but no prize. The claim reports an error and still uses
  // the ticket up; otherwise each later claim would stop here and never reach index 2.
  EXPECT_EQ(AwaitError(Controller::ClaimReward("laps", CURRENCY::NONE)), "No reward available");
  Restart();
  EXPECT_THAT(State("laps"), ElementsAre(0, 0, 0, 1));
  EXPECT_EQ(Await(Controller::ClaimReward("laps", CURRENCY::NONE))->Products.at(0)->ProductId, "sparks");
  EXPECT_EQ(AwaitError(Controller::ClaimReward("laps", CURRENCY::NONE)), "No reward available");
  EXPECT_EQ(Owned("trails", "sparks"), 1);
}

TEST_F(Achievements, TheStartUpMergeKeepsTheTicketsAsThePlayerLeftThem) {
  Await(AchievementsSDK::Init());
  One("races")->RegisterActionToken("a30", "t30", 2);
  One("races")->Save(false);
  EXPECT_EQ(Await(Controller::ClaimReward("races", CURRENCY::NONE))->Products.at(0)->ProductId, "shield");
  // The shipped file still holds the ticket that was claimed, and none for the one the backend gave; one more
  // threshold comes with a ticket of its own.
  ShipAchievements(R"({"races": {"name": "Races", "thresholds": [
    {"value": 10, "prize": {"category_id": "boosts", "product_id": "speed", "quantity": 2}},
    {"value": 20, "prize": {"category_id": "boosts", "product_id": "shield", "quantity": 1},
     "actionToken": {"action_id": "a20", "action_token": "t20"}},
    {"value": 30, "prize": {"category_id": "skins", "product_id": "robot", "quantity": 1}},
    {"value": 40, "prize": {"category_id": "boosts", "product_id": "speed", "quantity": 1},
     "actionToken": {"action_id": "a40", "action_token": "t40"}}]}})");
  // The second start merges the same file into what the first one stored, which shows that the
  // merge can be repeated without changing the result.
  for (int start = 0; start < 2; ++start) {
    Restart();
    Await(AchievementsSDK::Init());
    // The spent ticket at 20 stays spent although the file has it, the one at 30 is kept although
    // the file lacks it, and the new threshold brings its own.
    EXPECT_THAT(State("races"), ElementsAre(15, 0, 0, 1, 1));
  }
  EXPECT_EQ(Await(Controller::ClaimReward("races", CURRENCY::NONE))->Products.at(0)->ProductId, "robot");
  EXPECT_EQ(Await(Controller::ClaimReward("races", CURRENCY::NONE))->Products.at(0)->ProductId, "speed");
  Restart();
  Await(AchievementsSDK::Init());
  // The file still holds the ticket for 40, but the threshold is known by now, so its claimed
  // ticket does not return.
  EXPECT_EQ(AwaitError(Controller::ClaimReward("races", CURRENCY::NONE)), "No reward available");
  EXPECT_EQ(Owned("boosts", "shield"), 1);
  EXPECT_EQ(Owned("skins", "robot"), 1);
}

TEST_F(Achievements, TheStartUpMergeKeepsEachTicketOfThresholdsOfOneValue) {
  // Both thresholds have the value 10, so the value alone cannot tell whose ticket was spent.
  // Claiming one must not clear or restore the other's.
  ShipAchievements(R"({"pairs": {"name": "Pairs", "user_value": 10, "thresholds": [
    {"value": 10, "prize": {"category_id": "boosts", "product_id": "speed", "quantity": 2},
     "actionToken": {"action_id": "a", "action_token": "ta"}},
    {"value": 10, "prize": {"category_id": "boosts", "product_id": "shield", "quantity": 1},
     "actionToken": {"action_id": "b", "action_token": "tb"}}]}})");
  const auto claimed = [&] {
    return Await(Controller::ClaimReward("pairs", CURRENCY::NONE))->Products.at(0)->ProductId;
  };
  const auto restarted = [&] {
    Restart();
    Await(AchievementsSDK::Init());
    return State("pairs");
  };
  Await(AchievementsSDK::Init());
  EXPECT_EQ(claimed(), "speed");
  EXPECT_THAT(restarted(), ElementsAre(10, 0, 1));
  EXPECT_EQ(claimed(), "shield");
  // A new ticket for the first threshold must survive the merge even though its earlier one was
  // claimed.
  One("pairs")->RegisterActionToken("a", "ta2", 0);
  One("pairs")->Save(false);
  EXPECT_THAT(restarted(), ElementsAre(10, 1, 0));
  EXPECT_EQ(claimed(), "speed");
  EXPECT_EQ(AwaitError(Controller::ClaimReward("pairs", CURRENCY::NONE)), "No reward available");
  // The first prize has a quantity of 2 and was claimed with two different tickets, which makes 4.
  EXPECT_EQ(Owned("boosts", "speed"), 4);
  EXPECT_EQ(Owned("boosts", "shield"), 1);
}

TEST_F(Achievements, TheStartUpMergeDoesNotBringBackATicketClaimedWhileItRan) {
  const std::function<Promise<Controller::Reward>()> claims[] = {
      [] { return Controller::ClaimReward("races", CURRENCY::NONE); },
      [] { return Controller::SetUserValueAndClaim("races", 25); }};
  for (const auto& claim : claims) {
    StartOver();
    Await(AchievementsSDK::Init());
    // The first start leaves a stored catalogue, so that the one after this restart has something
    // to merge.
    Restart();
    const auto merged = AchievementsSDK::Init();
    const auto claimed = claim();
    // The test proves something only if the claim began while the merge was still running, so this
    // stops it otherwise.
    ASSERT_TRUE(merged.pending());
    EXPECT_EQ(Await(claimed)->Products.at(0)->ProductId, "shield");
    Await(merged);
    EXPECT_FALSE(One("races")->Thresholds[1]->HasActionToken());
    EXPECT_EQ(AwaitError(Controller::ClaimReward("races", CURRENCY::NONE)), "No reward available");
    EXPECT_EQ(Owned("boosts", "shield"), 1);
  }
}

TEST_F(Achievements, ClaimingWithAValueGrantsWhatItCrossesWithoutATicket) {
  // Returns the product ids in the order they were granted, which the checks below rely on.
  const auto claimed = [&](std::function<Promise<Controller::Reward>()> claim) {
    const auto reward = Await(claim());
    std::vector<std::string> products;
    for (const auto& product : reward->Products) products.push_back(product->ProductId);
    return products;
  };
  // Going from 15 to 25 crosses only 20, so just the shield is granted, and the ticket waiting on
  // that threshold is used up with it. Leaving it would let ClaimReward pay the same prize again.
  EXPECT_THAT(claimed([] { return Controller::SetUserValueAndClaim("races", 25); }), ElementsAre("shield"));
  EXPECT_THAT(State("races"), ElementsAre(25, 0, 0, 0));
  // The flag takes in every threshold up to the value, including those passed before, so 10 and 20
  // pay although the value stays at 25.
  EXPECT_THAT(claimed([] { return Controller::SetUserValueAndClaim("races", 25, true); }),
              ElementsAre("speed", "shield"));
  EXPECT_EQ(Owned("boosts", "speed"), 2);
  EXPECT_EQ(Owned("boosts", "shield"), 2);
  EXPECT_EQ(AwaitError(Controller::SetUserValueAndClaim("races", 25)),
            "No waiting reward for this achievement : Races");
  EXPECT_THAT(claimed([] { return Controller::IncrementUserValueAndClaim("races", 5); }),
              ElementsAre("robot"));
  // Going down to 2 crosses nothing and the claim reports that, yet the new value is kept, as the
  // check after the restart shows.
  EXPECT_EQ(AwaitError(Controller::SetUserValueAndClaim("races", 2)),
            "No waiting reward for this achievement : Races");
  Restart();
  EXPECT_EQ(One("races")->UserValue, 2);
  EXPECT_EQ(Owned("skins", "robot"), 1);
}

TEST_F(Achievements, AClaimThatCannotBeGrantedChangesNothing) {
  // In both sets "races" could be granted on its own. It comes first, so a version that granted as
  // it went would leave a shield behind.
  const Controller::Values unknown = {{"races", 25}, {"nobody", 3}};
  const Controller::Values missing = {{"races", 25}, {"laps", 20}};
  EXPECT_EQ(AwaitError(Controller::SetUserValueAndClaim("laps", 20)), "OFFLINE SELECTED");
  EXPECT_EQ(AwaitError(Controller::SetUserValueAndClaimMultiple(unknown)), "Achievement nobody not found");
  EXPECT_EQ(AwaitError(Controller::SetUserValueAndClaimMultiple(missing)), "OFFLINE SELECTED");
  // The bad quantity exists only in memory and is never saved, so the restart brings the normal
  // prize back.
  One("races")->Thresholds[1]->Prize->Quantity = -3;
  EXPECT_EQ(AwaitError(Controller::SetUserValueAndClaim("races", 25)),
            "Quantity value can not be less than 0");
  Restart();
  EXPECT_THAT(State("races"), ElementsAre(15, 0, 1, 0));
  EXPECT_THAT(State("laps"), ElementsAre(0, 0, 0, 0));
  EXPECT_EQ(Owned("boosts", "shield") + Owned("trails", "sparks"), 0);
}

TEST_F(Achievements, SeveralValuesAreClaimedTogetherInTheirOrder) {
  const Controller::Values values = {{"laps", 9}, {"wins", 4}, {"races", 35}};
  // Working out the prizes changes no value, so "races" is still at 15 afterwards.
  EXPECT_THAT(Await(Controller::GetAchievementPrizesSequential(values)).size(), 3u);
  EXPECT_EQ(One("races")->UserValue, 15);
  const auto reward = Await(Controller::SetUserValueAndClaimMultiple(values));
  std::vector<std::string> products;
  for (const auto& product : reward->Products) products.push_back(product->ProductId);
  // Prizes follow the order of the values given, and within one achievement the order of its
  // thresholds: going from 15 to 35 in "races" passes 20 and then 30.
  EXPECT_THAT(products, ElementsAre("sparks", "shield", "robot"));
  EXPECT_EQ(reward->User, sdk::Account::GetMyLocalProfile());
  EXPECT_EQ(CountLogged("No reward for achievement Wins"), 1);
  Restart();
  EXPECT_THAT(State("races"), ElementsAre(35, 0, 0, 0));
  EXPECT_EQ(One("wins")->UserValue, 4);
  EXPECT_EQ(Owned("trails", "sparks"), 1);
}

TEST_F(Achievements, OnlineClaimsTellTheBackendAndTakeItsProductsAndProfile) {
  GoOnline();
  // The request may go out after the claim has been answered, so this waits for the route before
  // reading its first request.
  const auto first = [&](std::string_view route) {
    WaitUntil([&] { return !Sent(route).empty(); });
    return Sent(route).at(0);
  };
  AnswerData("/stage/frelto/achievements/claim",
             R"({"products": [{"category_id": "boosts", "product_id": "speed", "quantity": 9}]})");
  Await(Controller::ClaimReward("races", CURRENCY::NONE));
  EXPECT_THAT(first("/achievements/claim").body,
              testing::StartsWith("action_id=a20&action_token=t20&deviceId="));
  // The backend's quantity of 9 replaces the owned amount rather than being added to it.
  WaitUntil([&] { return Owned("boosts", "speed") == 9; });

  AnswerData("/stage/frelto/achievements/send/claim", R"({"profile": {"id": "ada", "coins": 5}})");
  Await(Controller::IncrementUserValueAndClaim("races", 10));
  // The increment is sent as the resulting total, 15 + 10 = 25.
  EXPECT_THAT(first("/achievements/send/claim").body, testing::StartsWith("key=races&value=25&deviceId="));
  WaitUntil([] { return sdk::Account::GetMyLocalProfile()->WalletOf(CURRENCY::COINS).Amount == 5; });

  AnswerData("/stage/frelto/achievements/send/claim/multiple", R"({"achievements": {"laps": 3, "wins": 2}})");
  Await(Controller::SetUserValueAndClaimMultiple({{"laps", 6}, {"wins", 1}}));
  EXPECT_THAT(first("/achievements/send/claim/multiple").body,
              testing::StartsWith("data=%7B%22laps%22%3A6%2C%22wins%22%3A1%7D&deviceId="));
  // The backend's 3 replaces the 6 that was claimed with; its answer has the last word on values.
  WaitUntil([&] { return One("laps")->UserValue == 3; });
  EXPECT_EQ(One("wins")->UserValue, 2);

  // The unknown key is logged and skipped locally but still sent. The answer is false because
  // "races" goes down, from 25 to 1, and crosses nothing.
  EXPECT_FALSE(Await(Controller::SetMultipleUserValues({{"races", 1}, {"nobody", 2}})));
  const auto multiple = first("/achievements/send/multiple");
  EXPECT_THAT(multiple.body, testing::StartsWith("data=%7B%22races%22%3A1%2C%22nobody%22%3A2%7D&deviceId="));
  EXPECT_EQ(multiple.field("token").value, "secret");
  EXPECT_EQ(CountLogged("Achievement not found with key : nobody"), 1);
  EXPECT_EQ(One("races")->UserValue, 1);
}

TEST_F(Achievements, AClaimStoppedAtAnyFrameIsWholeOrNotBegun) {
  // The value and ticket of "races", then the shields and sparks owned.
  const std::vector<int> before = {15, 1, 0, 0};
  const struct {
    std::function<Promise<Controller::Reward>()> claim;
    std::vector<int> after;
  } claims[] = {
      {[] { return Controller::SetUserValueAndClaim("races", 25); }, {25, 0, 1, 0}},
      {[] { return Controller::ClaimReward("races", CURRENCY::NONE); }, {15, 0, 1, 0}},
      {[] { return Controller::SetUserValueAndClaimMultiple({{"laps", 6}, {"races", 25}}); }, {25, 0, 1, 1}}};
  for (const auto& [claim, after] : claims) {
    // Each kind of claim begins from a fresh state, since the last round left its prizes granted.
    StartOver();
    ForEachStop([&] { return claim().Then([](const Controller::Reward&) {}); },
                [&](bool ended) {
                  const std::vector<int> state = {One("races")->UserValue,
                                                  One("races")->Thresholds[1]->HasActionToken(),
                                                  Owned("boosts", "shield"), Owned("trails", "sparks")};
                  // A mixed state, such as the value at 25 with no shield owned, would mean that a
                  // stop fell between two writes. Value, ticket and prize have to be stored
                  // together.
                  EXPECT_THAT(state, testing::AnyOf(before, after));
                  // If the claim had ended before the stop, the earlier state is no longer
                  // acceptable, because the caller was already told of success.
                  if (ended) {
                    EXPECT_EQ(state, after);
                  }
                });
  }
}

TEST_F(Achievements, TheShippedEditionSendsNothingForTheAchievementsRoutes) {
  Await(Controller::SetUserValue("races", 25));
  Await(Controller::SetMultipleUserValues({{"races", 26}}));
  Await(Controller::ClaimReward("races", CURRENCY::NONE));
  Await(Controller::SetUserValueAndClaim("races", 30));
  Await(Controller::SetUserValueAndClaimMultiple({{"laps", 5}}));
  RunFrames(3);
  EXPECT_THAT(targets(), IsEmpty());
  // Each of the five calls succeeds locally while its request is turned away with a logged
  // message, so at least five are expected.
  EXPECT_GE(CountLogged("OFFLINE SELECTED"), 5);
}

}  // namespace
}  // namespace Velkor::Services::MetaGame::Achievements
