/*
 * Runs the chest calls that go to the backend against a loopback server, and checks what was sent,
 * what was paid and which chests are kept on the device. The online tests restart as online
 * players, open a session, and set the answer of a route before the call that needs it; the "*"
 * answer serves the routes that have none of their own. The requests that the server recorded are
 * then filtered by route and compared. The last test stays offline, where the same calls must fail
 * and send nothing.
 */
#include <limits>

#include "sdk/core/account/account.h"
#include "sdk/core/account/session.h"
#include "sdk/progression/chests/chest_admin.h"
#include "sdk/progression/chests/chest_controller.h"
#include "sdk/progression/chests/chest_controller_online.h"
#include "sdk/progression/chests/chest_sdk.h"
#include "sdk/progression/chests/chest_slots.h"
#include "sdk/shop/shop_controller.h"
#include "tests/sdk/progression/rewards_test.h"

namespace Velkor::Services::MetaGame::Chest {
namespace {

using Shop::CURRENCY;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class ChestsOnline : public RewardsTest {
 protected:
  std::shared_ptr<ChestProduct> Loaded(const std::string& id) { return Await(ChestSDK::GetChest(id)); }
};

TEST_F(ChestsOnline, OnlineEveryChangeIsSentWithItsFieldsAndKeptApartFromTheSlots) {
  // Puts a chest in the local slots before the restart. It must still be there at the end, which
  // shows that the online list and the slots are stored apart.
  DataCache::CacheJSONObject(ChestSlots::CACHE_KEY, Json(R"({"user_chests": [{"product_id": "iron"}]})"));
  Restart(Players::Online);
  sdk::Session::Instance().Init({{"id", "ada"}, {"token", "secret"}});
  const std::string chest =
      R"({"category_id": "chests", "product_id": "wooden", "user_category_product_ownership_id": "own-1"})";
  AnswerData("*", "{}");
  for (const char* route : {"get/mine", "activate", "claim", "open", "buy"}) {
    // The chest is given both as a list and alone, so that one answer serves these five routes
    // whichever of the two a call reads.
    AnswerData(std::string("/stage/frelto/chest/") + route,
               fmt::format(R"({{"chests": [{0}], "chest": {0}}})", chest));
  }
  // This one answers its chest alone under "chests".
  AnswerData("/stage/frelto/chest/claim/free", fmt::format(R"({{"chests": {}}})", chest));
  const auto wooden = Loaded("wooden");
  // One price of 50 is paid whatever the number of chests, so buying two below leaves 60 - 50 =
  // 10.
  Hold(CURRENCY::PREMIUM, 60);

  const auto mine = Await(ChestControllerOnline::GetMine());
  ASSERT_EQ(mine.size(), 1u);
  const auto owned = mine[0];
  // Activated twice on purpose: both calls must reach the backend, as the expected list shows, so
  // the device does not drop the repeat by itself.
  Await(ChestControllerOnline::ActivateOne(owned));
  Await(ChestControllerOnline::ActivateOne(owned));
  Await(ChestControllerOnline::ClaimOne(owned));
  Await(ChestControllerOnline::OpenOne(owned));
  Await(ChestControllerOnline::ClaimFreeOne());
  // Accelerating has no route of its own: it goes to "open", and the action token is what tells it
  // from a plain opening.
  Await(ChestControllerOnline::AccelerateOne(owned, "token-1"));
  Await(ChestControllerOnline::Buy(wooden, CURRENCY::PREMIUM, 2));
  EXPECT_EQ(Premium(), 10);

  std::vector<std::string> sent;
  for (const auto& request : server.requests()) {
    if (request.target.find("/chest/") == std::string::npos) continue;
    std::string fields;
    for (const char* name :
         {"product_id", "user_category_product_ownership_id", "action_token", "currency", "quantity"}) {
      // Fields that a request does not carry are skipped, so a field sent where it does not belong
      // makes the text differ from the expected line, just as a lost one does.
      const auto names = request.fieldNames();
      if (std::ranges::find(names, name) != names.end())
        fields += fmt::format(" {}={}", name, request.field(name).value);
    }
    sent.push_back(request.target + fields);
  }
  const std::string own = " product_id=wooden user_category_product_ownership_id=own-1";
  EXPECT_THAT(sent, ElementsAre("/stage/frelto/chest/get/mine", "/stage/frelto/chest/activate" + own,
                                "/stage/frelto/chest/activate" + own, "/stage/frelto/chest/claim" + own,
                                "/stage/frelto/chest/open" + own, "/stage/frelto/chest/claim/free",
                                "/stage/frelto/chest/open" + own + " action_token=token-1",
                                "/stage/frelto/chest/buy product_id=wooden "
                                "currency=premium quantity=2"));
  // A copy that outlives the search, because the iterator found in it is still read below.
  const auto all = server.requests();
  const auto buy =
      std::ranges::find_if(all, [](const auto& request) { return request.target.ends_with("/chest/buy"); });
  // The order of the fields counts here, which the list above can not show, since it looks them up
  // in an order of its own. The device id's value is left open.
  EXPECT_THAT(buy->body, testing::StartsWith("product_id=wooden&currency=premium&quantity=2&deviceId="));
  EXPECT_EQ(DataCache::GetJSONArray(ChestControllerOnline::CACHE_KEY).Count(), 1);
  EXPECT_EQ(ChestSlots::Mine()->UserChests.at(0)->ProductId, "iron");

  AnswerError("/stage/frelto/chest/buy", 702);
  Hold(CURRENCY::PREMIUM, 60);
  // The refused purchase gives back the 50 it took, so the wallet reads 60 again.
  EXPECT_EQ(AwaitCode(ChestControllerOnline::Buy(wooden, CURRENCY::PREMIUM, 1)), 702);
  EXPECT_EQ(Premium(), 60);
  // Asking for no chest pays nothing; the backend still hears of it.
  AnswerData("/stage/frelto/chest/buy", R"({"chests": []})");
  EXPECT_TRUE(Await(ChestControllerOnline::Buy(wooden, CURRENCY::PREMIUM, 0)).empty());
  EXPECT_EQ(Premium(), 60);
  const auto afterwards = server.requests();
  // Searched from the end, because two earlier purchases went to the same route and would be found
  // first.
  const auto last = std::ranges::find_if(afterwards.rbegin(), afterwards.rend(), [](const auto& request) {
    return request.target.ends_with("/chest/buy");
  });
  EXPECT_THAT(last->body, testing::StartsWith("product_id=wooden&currency=premium&quantity=0&"));
  Hold(CURRENCY::PREMIUM, 10);
  // With 10 held and 50 asked, the refusal must come from the device. The count is taken before
  // the call, and the frames run after it give a stray request the time to show up.
  const std::size_t requests = server.requests().size();
  EXPECT_EQ(AwaitError(ChestControllerOnline::Buy(wooden, CURRENCY::PREMIUM, 1)),
            "You don't have enough PREMIUM");
  RunFrames(3);
  EXPECT_EQ(server.requests().size(), requests);
}

// Each answer to a move of money sets the wallet to the backend's balance, so money given back on the device
// alone would be taken again by the next answer: the backend hears of every sum given back.
TEST_F(ChestsOnline, OnlineMoneyGivenBackAfterAFailureIsToldToTheBackend) {
  Restart(Players::Online);
  sdk::Session::Instance().Init({{"id", "ada"}, {"token", "secret"}});
  AnswerData("*", "{}");
  // Writes each money request as its kind, amount and currency, such as "pay 50 premium_currency".
  // The kind is what follows the last slash of the target.
  const auto moves = [&] {
    std::vector<std::string> sent;
    for (const auto& request : server.requests()) {
      if (request.target.find("/money_transaction/") == std::string::npos) continue;
      sent.push_back(fmt::format("{} {} {}", request.target.substr(request.target.rfind('/') + 1),
                                 request.field("amount").value, request.field("currency").value));
    }
    return sent;
  };
  Hold(CURRENCY::PREMIUM, 60);
  AnswerError("/stage/frelto/chest/buy", 702);
  EXPECT_EQ(AwaitCode(ChestControllerOnline::Buy(Loaded("wooden"), CURRENCY::PREMIUM, 1)), 702);
  // The failed purchase is reported without a promise that the money requests have arrived, so the
  // test waits for both the payment and its return.
  WaitUntil([&] { return moves().size() >= 2; });
  EXPECT_THAT(moves(), UnorderedElementsAre("pay 50 premium_currency", "earn 50 premium_currency"));
  EXPECT_EQ(Premium(), 60);

  // The local service, when a grant fails part way: the star's coins and the price both go back.
  Await(Shop::ShopController::SetShopProductQuantity("hats", "crown", std::numeric_limits<int>::max(),
                                                     CURRENCY::NONE));
  Await(Shop::ShopController::UnlockShopProduct("badges", "star", 1, CURRENCY::NONE));
  // The star is owned already, so drawing it again gives 10 coins. The two crowns that follow can
  // not be added to a count already at the top of an int, which fails the opening after the coins
  // were given.
  Hold(CURRENCY::SOFT, 150);
  const auto badgeThenCrown = ShopProduct::Create<ChestProduct>(Json(R"({"product_id": "mixed",
    "prices": {"soft_currency": 5}, "probabilities": [
      {"type": [{"category_id": "badges", "quantity": 1, "probability": 1}], "level": [1]},
      {"type": [{"category_id": "hats", "quantity": 2, "probability": 4}], "level": [0, 1]}]})"),
                                                                nullptr);
  EXPECT_NE(AwaitError(ChestController::Buy(badgeThenCrown, CURRENCY::SOFT, 1)), "(resolved)");
  // Two moves are left from the first half. The local purchase adds four: 5 soft paid, 10 coins
  // earned, then the same two sums the other way round.
  WaitUntil([&] { return moves().size() >= 6; });
  // The requests go out together, and may come in any order.
  EXPECT_THAT(moves(), UnorderedElementsAre("pay 50 premium_currency", "earn 50 premium_currency",
                                            "pay 5 soft_currency", "earn 10 coins", "pay 10 coins",
                                            "earn 5 soft_currency"));
  EXPECT_EQ(Balance(CURRENCY::SOFT), 150);
  EXPECT_EQ(Coins(), 0);
}

// Goes through the three routes that take a chest from the player, and checks for each that the
// list kept before the call is dropped, so that the next GetMine asks the backend.
TEST_F(ChestsOnline, AChestThatAClaimOrAnOpeningTakesIsNotListedFromWhatIsKept) {
  Restart(Players::Online);
  sdk::Session::Instance().Init({{"id", "ada"}, {"token", "secret"}});
  AnswerData("*", "{}");
  const std::string chest =
      R"({"category_id": "chests", "product_id": "wooden", "user_category_product_ownership_id": "own-1"})";
  // Counts how often the list was asked for, which tells an answer from the backend apart from one
  // that was kept.
  const auto lookups = [&] {
    return std::ranges::count_if(
        server.requests(), [](const auto& request) { return request.target.ends_with("/chest/get/mine"); });
  };
  for (const char* route : {"claim", "open", "claim/free"}) {
    SCOPED_TRACE(route);
    // Without what the last round kept.
    DataCache::RemoveOne(ChestControllerOnline::CACHE_KEY);
    RunFrames(2);
    AnswerData("/stage/frelto/chest/get/mine", fmt::format(R"({{"chests": [{}]}})", chest));
    AnswerData(std::string("/stage/frelto/chest/") + route,
               fmt::format(R"({{"chest": {0}, "chests": {0}}})", chest));
    const auto mine = Await(ChestControllerOnline::GetMine());
    ASSERT_EQ(mine.size(), 1u);
    const auto asked = lookups();
    Await(ChestControllerOnline::GetMine());
    EXPECT_EQ(lookups(), asked) << "kept for three hours";
    // The backend no longer lists it.
    AnswerData("/stage/frelto/chest/get/mine", R"({"chests": []})");
    // The route is wrapped in a string_view so that its text is compared; two plain char pointers
    // would compare by address. The free claim takes no chest, as the backend picks it.
    if (std::string_view(route) == "claim") Await(ChestControllerOnline::ClaimOne(mine[0]));
    if (std::string_view(route) == "open") Await(ChestControllerOnline::OpenOne(mine[0]));
    if (std::string_view(route) == "claim/free") Await(ChestControllerOnline::ClaimFreeOne());
    RunFrames(2);
    EXPECT_TRUE(Await(ChestControllerOnline::GetMine()).empty());
    // Exactly one lookup more: the taken chest made the kept list useless, and the empty answer
    // shows that the new list is the one returned.
    EXPECT_EQ(lookups(), asked + 1);
  }
}

// Both chests are "wooden" and differ by ownership id alone. A refresh that matched records by
// product would give one of them the other's state.
TEST_F(ChestsOnline, ARefreshedListKeepsTwoChestsOfOneProductApart) {
  Restart(Players::Online);
  sdk::Session::Instance().Init({{"id", "ada"}, {"token", "secret"}});
  AnswerData("*", "{}");
  // Just the second chest carries a start time, so a change from 5 to 7 must land on record "b".
  const auto answer = [&](double activatedAt) {
    AnswerData(
        "/stage/frelto/chest/get/mine",
        fmt::format(R"({{"chests": [{{"product_id": "wooden", "user_category_product_ownership_id": "a"}},
                                           {{"product_id": "wooden", "user_category_product_ownership_id": "b",
                                             "activatedAt": {}}}]}})",
                    activatedAt));
  };
  answer(5);
  const auto first = Await(ChestControllerOnline::GetMine());
  // Four hours go beyond the three for which a list is kept, so the next GetMine leads to a new
  // request.
  host().Advance(4 * 3600);
  answer(7);
  Await(ChestControllerOnline::GetMine());
  // The records handed out earlier are updated in place. Waiting on the old pointer proves that,
  // and the comparison of pointers below shows that the refreshed list holds the same objects.
  WaitUntil([&] { return first[1]->ActivatedAt == 7; });
  const auto refreshed = Await(ChestControllerOnline::GetMine());
  ASSERT_EQ(refreshed.size(), 2u);
  EXPECT_EQ(refreshed[0], first[0]);
  EXPECT_EQ(refreshed[1], first[1]);
  EXPECT_EQ(refreshed[0]->UserCategoryProductOwnerShipId, "a");
  EXPECT_EQ(refreshed[1]->UserCategoryProductOwnerShipId, "b");
}

TEST_F(ChestsOnline, TheBackOfficeCreatesUpdatesAndRemovesChests) {
  OpenMemberSessions();
  // One answer carries every key that the back office calls may read, so it can serve creation,
  // update and removal alike.
  AnswerData("*",
             R"({"chest": {"product_id": "iron", "activationTime": 5}, "product": {"product_id": "iron"},
                      "chests": {}, "shop": {}})");
  const JSONObject iron = {{"product_id", "iron"}, {"activationTime", 5}};
  EXPECT_EQ(Await(ChestAdmin::CreateChest(iron))->ActivationTime, 5);
  EXPECT_EQ(Await(ChestAdmin::UpdateChest(iron))->ProductId, "iron");
  Await(ChestAdmin::RemoveChest(Loaded("wooden")));
  // The caller's object must come back as it was given: the token that each request carries is not
  // written into it.
  EXPECT_THAT(iron.Keys(), ElementsAre("product_id", "activationTime"));
  std::vector<std::string> sent;
  for (const auto& request : server.requests()) {
    if (request.target.find("/admin/chest/") == std::string::npos) continue;
    sent.push_back(request.target + " " + request.field("product_id").value);
    EXPECT_THAT(request.field("token").value, testing::EndsWith("-secret")) << request.target;
  }
  EXPECT_THAT(sent, ElementsAre(testing::EndsWith("/admin/chest/create iron"),
                                testing::EndsWith("/admin/chest/update iron"),
                                testing::EndsWith("/admin/chest/remove wooden")));
}

// No restart as an online player comes first, so the calls run in the offline edition. Nothing may
// be paid either, as the payment would have no purchase behind it.
TEST_F(ChestsOnline, TheShippedEditionSendsNothingAndNoChestIsRefused) {
  Hold(CURRENCY::PREMIUM, 60);
  const auto wooden = Loaded("wooden");
  const auto owned = std::make_shared<UserChest>();
  EXPECT_EQ(AwaitError(ChestControllerOnline::GetMine()), "OFFLINE SELECTED");
  EXPECT_EQ(AwaitError(ChestControllerOnline::ActivateOne(owned)), "OFFLINE SELECTED");
  EXPECT_EQ(AwaitError(ChestControllerOnline::Buy(wooden, CURRENCY::PREMIUM, 1)), "OFFLINE SELECTED");
  EXPECT_EQ(Premium(), 60);

  const std::shared_ptr<UserChest> none;
  // The calls return promises of different types. An empty Then turns each into a promise without
  // a value, so that they fit in one list with RemoveChest.
  for (const auto& refused :
       {ChestControllerOnline::ActivateOne(none).Then([](const auto&) {}),
        ChestControllerOnline::ClaimOne(none).Then([](const auto&) {}),
        ChestControllerOnline::OpenOne(none).Then([](const auto&) {}),
        ChestControllerOnline::AccelerateOne(none, "t").Then([](const auto&) {}),
        ChestControllerOnline::Buy(nullptr, CURRENCY::PREMIUM, 1).Then([](const auto&) {}),
        ChestAdmin::RemoveChest(nullptr)}) {
    // The missing chest is reported even though the run is offline, so that check comes before the
    // one for the edition. The negative quantity below is treated the same way.
    EXPECT_EQ(AwaitError(refused), "No chest was given");
  }
  EXPECT_EQ(AwaitError(ChestControllerOnline::Buy(wooden, CURRENCY::PREMIUM, -1)),
            "A quantity of chests can not be negative");
  RunFrames(3);
  EXPECT_EQ(Premium(), 60);
  EXPECT_THAT(targets(), testing::IsEmpty());
}

}  // namespace
}  // namespace Velkor::Services::MetaGame::Chest
