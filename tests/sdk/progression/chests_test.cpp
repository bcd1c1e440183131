/*
 * Plays the chests that live on the device: filling the slots, running the timers, opening early
 * for premium currency, claiming, buying and drawing. The fixture ships the module's settings and
 * restarts before a test begins. Tests then fill slots and wallets, move the host's clock, and
 * compare the slots, the wallets and the owned products, often again after a restart to see what
 * was really stored. Several tests break an opening part way, by a draw that fails or by a stop at
 * some frame, and expect either the state before it or the finished one.
 */
#include <limits>

#include "sdk/core/account/account.h"
#include "sdk/core/account/session.h"
#include "sdk/core/application/application_controller.h"
#include "sdk/progression/chests/chest_admin.h"
#include "sdk/progression/chests/chest_controller.h"
#include "sdk/progression/chests/chest_controller_online.h"
#include "sdk/shop/money/money_controller.h"
#include "sdk/shop/shop_catalogue.h"
#include "sdk/shop/shop_controller.h"
#include "tests/sdk/progression/rewards_test.h"

namespace Velkor::Services::MetaGame::Chest {
namespace {

using namespace std::chrono_literals;
using Money::MoneyController;
using Shop::CURRENCY;
using testing::ElementsAre;

// Times are in milliseconds. A unit of premium currency buys 600,000 of them, so a closed wooden
// chest, which takes 3,600,000, costs 6 to open. An acceleration takes off the same 600,000.
constexpr std::string_view kApplication =
    R"([{"name": "Frelto", "slug": "frelto", "modules": {
  "chests": {"nbSlots": 3, "timePerCurrency": 600000, "acceleration": 600000}}}])";

class Chests : public RewardsTest {
 protected:
  Chests() {
    // Shipped before the restart, so that the run in which the test works reads these settings.
    Ship("application.json", kApplication);
    Restart();
  }

  std::shared_ptr<ChestProduct> Loaded(const std::string& id) { return Await(ChestController::GetChest(id)); }
  /// A chest that the catalogue does not sell.
  static std::shared_ptr<ChestProduct> ChestOf(std::string_view json) {
    return ShopProduct::Create<ChestProduct>(Json(json), nullptr);
  }
  using RewardsTest::Hold;
  /// Fills the slots with those chests, and waits until they are there.
  void Hold(const std::string& id, int count) {
    // The count must fit in the free slots. With one of three taken, asking for three would wait
    // for a fourth chest that is refused.
    const auto chest = Loaded(id);
    const std::size_t expected =
        ChestController::GetMine()->UserChests.size() + static_cast<std::size_t>(count);
    ChestController::UnlockClosed(chest, count);
    WaitUntil([&] { return ChestController::GetMine()->UserChests.size() == expected; });
  }
  // Looks the record up at each call, because a purge of the cache replaces it: a reference kept
  // from before would show the old slots.
  static RecordList<UserChest>& Held() { return ChestController::GetMine()->UserChests; }
  static std::shared_ptr<UserChest> First() { return Held().at(0); }
  // Writes an opening as text to compare, such as "wooden: 1 cap 2 crown;", with a semicolon after
  // each chest.
  static std::string Contents(const ChestController::Opened& opened) {
    std::string text;
    for (const auto& chest : opened) {
      text += chest->ProductId + ":";
      for (const auto& product : chest->Content)
        text += fmt::format(" {} {}", product->Quantity, product->ProductId);
      text += ";";
    }
    return text;
  }
};

TEST_F(Chests, SlotsFillUpToTheModulesCountAndOutliveARestart) {
  const auto wooden = Loaded("wooden");
  const auto mine = ChestController::UnlockClosed(wooden, 2);
  // Two more are asked for with one slot free: one goes in and the other is refused with a single
  // message. The same record is returned at once, before the chests are in it.
  EXPECT_EQ(ChestController::UnlockClosed(wooden, 2), mine);
  WaitUntil([&] { return mine->UserChests.size() == 3; });
  // Gives a fourth chest the time to appear, as the slots are filled after the call returns.
  RunFrames(3);
  EXPECT_EQ(mine->UserChests.size(), 3u);
  EXPECT_EQ(CountLogged("Your slots are full"), 1);
  // A negative count must change nothing; the size checked after the restart covers it.
  ChestController::UnlockClosed(wooden, -1);
  ChestController::ActivateOne(mine->UserChests[1]);
  std::vector<std::string> ids;
  for (const auto& chest : mine->UserChests) ids.push_back(chest->UserCategoryProductOwnerShipId);
  const double activatedAt = mine->UserChests[1]->ActivatedAt;

  Restart();
  ASSERT_EQ(Held().size(), 3u);
  EXPECT_EQ(ChestController::GetMine(), ChestController::GetMine());
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(Held()[i]->UserCategoryProductOwnerShipId, ids[i]);
  EXPECT_FALSE(Held()[0]->IsActivated());
  EXPECT_EQ(Held()[1]->ActivatedAt, activatedAt);
  EXPECT_EQ(Held()[1]->Name, "Wooden");

  // A logout purges the slots, and the next record begins empty.
  const auto before = ChestController::GetMine();
  DataCache::RemoveAll();
  EXPECT_NE(ChestController::GetMine(), before);
  EXPECT_TRUE(Held().empty());
}

TEST_F(Chests, AChestAddedAfterAnOwnedOneIsANewClosedChest) {
  Hold("wooden", 1);
  ChestController::ActivateOne(First());
  // An owned, running chest serves as the model here. Its product and its whole waiting time are
  // taken over, but neither its ownership id nor its start.
  ChestController::UnlockClosed(First(), 1);
  WaitUntil([] { return Held().size() == 2; });
  EXPECT_NE(Held()[1]->UserCategoryProductOwnerShipId, First()->UserCategoryProductOwnerShipId);
  EXPECT_FALSE(Held()[1]->IsActivated());
  EXPECT_EQ(Held()[1]->ProductId, "wooden");
  EXPECT_EQ(Held()[1]->ActivationTime, 3'600'000);
}

TEST_F(Chests, ARunningTimerOutlivesARestartAndEndsInAFreeOpening) {
  Hold("wooden", 1);
  EXPECT_EQ(AwaitError(ChestController::ClaimOne(First())), "Chest not activated");
  EXPECT_EQ(AwaitError(ChestController::AccelerateOne(First())), "Chest not activated");
  ChestController::ActivateOne(First());
  Restart();
  host().Advance(10);
  EXPECT_EQ(AwaitError(ChestController::ClaimOne(First())), "Chest, activation time not over");
  Await(ChestController::AccelerateOne(First()));
  // Ten seconds and one acceleration have gone: 3,600,000 - 10,000 - 600,000 = 2,990,000. The
  // margin leaves room for rounding and for the time that frames take.
  EXPECT_NEAR(First()->GetTimeRemaining(), 3'000'000 - 10'000, 100);

  Restart();
  EXPECT_NEAR(First()->GetTimeRemaining(), 3'000'000 - 10'000, 100);
  // 3,000 seconds are 10 more than what is left, so the claim is free.
  host().Advance(3000);
  // Kept in a variable because the claim empties the slots, and the second claim must name the
  // same chest.
  const auto chest = First();
  EXPECT_EQ(Contents(Await(ChestController::ClaimOne(chest))), "wooden: 1 cap 2 crown;");
  EXPECT_TRUE(Held().empty());
  EXPECT_EQ(AwaitError(ChestController::ClaimOne(chest)), "This chest is not in the slots");
  Restart();
  EXPECT_TRUE(Held().empty());
  EXPECT_EQ(Owned("cap"), 1);
  EXPECT_EQ(Owned("crown"), 2);
}

TEST_F(Chests, OpeningEarlyCostsTheWaitThatIsLeftInPremiumCurrency) {
  Hold("wooden", 3);
  Hold(CURRENCY::PREMIUM, 10);
  ChestController::ActivateOne(Held()[1]);
  ChestController::ActivateOne(Held()[2]);
  // Leaves 1,234,567 milliseconds on both running chests. At 600,000 for a unit that is 2.06,
  // rounded up to 3, which takes the wallet from 10 to 7.
  host().Advance(3600 - 1234.567);
  // Three accelerations take off 1,800,000, more than what is left: the rest stops at 0 instead of
  // going below, and opening then costs nothing.
  for (int i = 0; i < 3; ++i) Await(ChestController::AccelerateOne(Held()[2]));
  EXPECT_EQ(Held()[2]->GetTimeRemaining(), 0);

  // The three are held by pointer, since each opening takes a chest out and moves the others to
  // new positions.
  const auto closed = Held()[0];
  const auto running = Held()[1];
  const auto over = Held()[2];
  Await(ChestController::OpenWithCurrency(running));
  EXPECT_EQ(Premium(), 7);
  Await(ChestController::OpenWithCurrency(over));
  EXPECT_EQ(Premium(), 7);
  // A closed chest costs its whole wait, 6. One unit less is refused and leaves the chest in its
  // slot.
  Hold(CURRENCY::PREMIUM, 5);
  EXPECT_EQ(AwaitError(ChestController::OpenWithCurrency(closed)), "You don't have enough PREMIUM");
  EXPECT_EQ(Held(), (RecordList<UserChest>{closed}));
  Hold(CURRENCY::PREMIUM, 6);
  Await(ChestController::OpenWithCurrency(closed));
  EXPECT_EQ(Premium(), 0);
  EXPECT_TRUE(Held().empty());
  EXPECT_EQ(Owned("cap"), 3);
}

// A device whose clock goes back leaves a running chest started in its future: its wait is still no more than
// the whole of it, and opening it never costs more than a closed one.
TEST_F(Chests, AClockPutBackNeverLengthensAWait) {
  Hold("wooden", 1);
  Hold(CURRENCY::PREMIUM, 100);
  ChestController::ActivateOne(First());
  host().utcSeconds -= 24 * 3600;
  // The start now lies a day ahead, and a plain subtraction would give 25 hours left. The rest is
  // held to the full hour, so the price stays at 6 and 100 becomes 94.
  EXPECT_EQ(First()->GetTimeRemaining(), 3'600'000);
  Await(ChestController::OpenWithCurrency(First()));
  EXPECT_EQ(Premium(), 94);
}

// Behind a clock put back, a wait does not stand still for as long as the clock lost: it starts again from
// its whole length when next looked at, and counts down from there, in this run and the next.
TEST_F(Chests, AWaitThatAClockPutBackLeftAheadRunsAgainFromItsWholeLength) {
  Hold("wooden", 1);
  ChestController::ActivateOne(First());
  host().utcSeconds -= 24 * 3600;
  // Accelerating looks at the wait and starts it again from the present clock: 3,600,000 less
  // 600,000 gives 3,000,000. The 600 seconds that follow then count, which they would not if the
  // start were still a day ahead.
  Await(ChestController::AccelerateOne(First()));
  EXPECT_EQ(First()->GetTimeRemaining(), 3'000'000);
  host().Advance(600);
  EXPECT_EQ(First()->GetTimeRemaining(), 2'400'000);
  Restart();
  EXPECT_EQ(First()->GetTimeRemaining(), 2'400'000);
  host().Advance(2400);
  EXPECT_EQ(Contents(Await(ChestController::ClaimOne(First()))), "wooden: 1 cap 2 crown;");

  // A claim that comes too early looks at it as well.
  Hold("wooden", 1);
  ChestController::ActivateOne(First());
  host().utcSeconds -= 24 * 3600;
  // The refused claim has an effect all the same: it moves the start to the present clock, which
  // is why one hour is enough afterwards.
  EXPECT_EQ(AwaitError(ChestController::ClaimOne(First())), "Chest, activation time not over");
  host().Advance(3600);
  EXPECT_EQ(Contents(Await(ChestController::ClaimOne(First()))), "wooden: 1 cap 2 crown;");
}

TEST_F(Chests, AFailedDrawTakesNothingAndGrantsNothing) {
  Hold("cursed", 1);
  Hold(CURRENCY::PREMIUM, 10);
  Hold(CURRENCY::SOFT, 10);
  EXPECT_NE(AwaitError(ChestController::OpenWithCurrency(First())), "(resolved)");
  EXPECT_NE(AwaitError(ChestController::Buy(Loaded("cursed"), CURRENCY::SOFT, 2)), "(resolved)");
  // Activated this late because a claim needs a running chest, while opening early does not. The
  // same chest has to survive the two failures before it.
  ChestController::ActivateOne(First());
  host().Advance(60);
  EXPECT_NE(AwaitError(ChestController::ClaimOne(First())), "(resolved)");
  // What is checked next is read after a restart, so a payment or a removal that was stored before
  // the draw failed would show.
  Restart();
  EXPECT_EQ(Premium(), 10);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Held().size(), 1u);
  EXPECT_EQ(Owned("cap"), 0);
}

/// A star, which is held once at the most, then two crowns.
constexpr std::string_view kBadgeThenCrown = R"({"product_id": "mixed", "prices": {"soft_currency": 5},
  "probabilities": [{"type": [{"category_id": "badges", "quantity": 1, "probability": 1}], "level": [1]},
                    {"type": [{"category_id": "hats", "quantity": 2, "probability": 4}], "level": [0, 1]}]})";

TEST_F(Chests, AGrantThatFailsPartWayTakesBackTheOthersSoThatTryingAgainGrantsOnce) {
  // The second draw of each chest can never be granted: no count of crowns goes higher.
  Await(Shop::ShopController::SetShopProductQuantity("hats", "crown", std::numeric_limits<int>::max(),
                                                     CURRENCY::NONE));
  Await(Shop::ShopController::UnlockShopProduct("badges", "star", 1, CURRENCY::NONE));
  const auto badgeThenCrown = ChestOf(kBadgeThenCrown);
  Hold("wooden", 1);
  Hold(CURRENCY::SOFT, 150);
  ChestController::ActivateOne(First());
  // The 3,600 seconds end the wooden chest's wait, so that its claims get as far as the grant and
  // fail there.
  host().Advance(3600);
  const std::string tooMany = "Quantity value can not be more than 2147483647";
  // The second round starts from what the first one stored. A cap or a coin left behind, or a
  // price not given back, would show in either.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(AwaitError(ChestController::ClaimOne(First())), tooMany);
    EXPECT_EQ(AwaitError(ChestController::Buy(Loaded("wooden"), CURRENCY::SOFT, 1)), tooMany);
    // The star is made up for in coins, which go back too.
    EXPECT_EQ(AwaitError(ChestController::Buy(badgeThenCrown, CURRENCY::SOFT, 1)), tooMany);
    Restart();
    EXPECT_EQ(Owned("cap"), 0);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(sdk::Account::GetMyLocalProfile()->WalletOf(CURRENCY::SOFT).Amount, 150);
    EXPECT_EQ(Held().size(), 1u);
  }
  // Stopped after any frame of it, a failing opening leaves what was there before.
  ForEachStop(
      [] {
        // Both outcomes are handled, since this purchase is bound to fail and its error is not
        // what is looked at here.
        return ChestController::Buy(ChestOf(kBadgeThenCrown), CURRENCY::SOFT, 1)
            .Then([](const ChestController::Opened&) {}, [](const engine::Error&) {});
      },
      [this](bool) {
        // Whether the purchase had settled makes no difference: as it can not succeed, the state
        // before it is the one right answer at every stop.
        EXPECT_EQ(Owned("cap"), 0);
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(sdk::Account::GetMyLocalProfile()->WalletOf(CURRENCY::SOFT).Amount, 150);
      });

  // With room for crowns again, the same chest opens. One cap and two crowns at the end show that
  // the failed attempts added nothing.
  Await(Shop::ShopController::SetShopProductQuantity("hats", "crown", 0, CURRENCY::NONE));
  EXPECT_EQ(Contents(Await(ChestController::ClaimOne(First()))), "wooden: 1 cap 2 crown;");
  Restart();
  EXPECT_EQ(Owned("cap"), 1);
  EXPECT_EQ(Owned("crown"), 2);
  EXPECT_TRUE(Held().empty());
}

TEST_F(Chests, AChestWithoutDrawsOpensEmptyAndOneWhoseDrawsAreNoListIsRefused) {
  Hold(CURRENCY::SOFT, 10);
  // The draws are a number instead of a list, which is an error and leaves the price of 5 in the
  // wallet. The empty list further down is valid, and opens to a chest without content.
  const auto broken = ChestOf(
      R"({"product_id": "broken", "name": "Broken", "prices": {"soft_currency": 5}, "probabilities": 3})");
  EXPECT_EQ(AwaitError(ChestController::Buy(broken, CURRENCY::SOFT, 1)),
            "Offer chest : No ShopProducts were found in the chest Broken");
  EXPECT_EQ(sdk::Account::GetMyLocalProfile()->WalletOf(CURRENCY::SOFT).Amount, 10);

  ChestController::UnlockClosed(ChestOf(R"({"product_id": "empty", "probabilities": []})"), 1);
  WaitUntil([] { return Held().size() == 1; });
  const auto opened = Await(ChestController::OpenWithCurrency(First()));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->ProductId, "empty");
  EXPECT_TRUE(opened[0]->Content.empty());
  EXPECT_TRUE(Held().empty());
}

TEST_F(Chests, ADrawThatTheShopRefusesIsMadeUpForInCoins) {
  // The star can be held once, so owning it beforehand makes the shop refuse the drawn one. The
  // draw stays in the content, marked as made up for, and 10 coins are stored.
  Await(Shop::ShopController::UnlockShopProduct("badges", "star", 1, CURRENCY::NONE));
  const auto badge = ChestOf(R"({"product_id": "badge", "probabilities": [
      {"type": [{"category_id": "badges", "quantity": 1, "probability": 1}], "level": [1]}]})");
  const auto opened = Await(ChestController::Buy(badge, CURRENCY::SOFT, 1));
  ASSERT_EQ(opened.at(0)->Content.size(), 1u);
  EXPECT_TRUE(opened[0]->Content[0]->HasMoneyCompensation());
  EXPECT_EQ(Coins(), 10);
  Restart();
  EXPECT_EQ(Coins(), 10);
}

TEST_F(Chests, BuyingPaysOnePriceForAllAndLeavesTheSlotsAlone) {
  Hold("wooden", 1);
  Hold(CURRENCY::SOFT, 150);
  // Three chests cost one price of 100, which leaves 50. That is too little for the single chest
  // tried next.
  EXPECT_EQ(Contents(Await(ChestController::Buy(Loaded("wooden"), CURRENCY::SOFT, 3))),
            "wooden: 1 cap 2 crown;wooden: 1 cap 2 crown;wooden: 1 cap 2 crown;");
  EXPECT_EQ(AwaitError(ChestController::Buy(Loaded("wooden"), CURRENCY::SOFT, 1)),
            "You don't have enough SOFT");
  EXPECT_EQ(AwaitError(ChestController::Buy(Loaded("wooden"), CURRENCY::SOFT, -1)),
            "A quantity of chests can not be negative");
  // No chest, no price.
  Hold(CURRENCY::SOFT, 120);
  EXPECT_TRUE(Await(ChestController::Buy(Loaded("wooden"), CURRENCY::SOFT, 0)).empty());
  EXPECT_EQ(sdk::Account::GetMyLocalProfile()->WalletOf(CURRENCY::SOFT).Amount, 120);
  // Sets the wallet to 50 rather than adding to it, so the refused calls below must leave exactly
  // that.
  Hold(CURRENCY::SOFT, 50);
  for (const auto& refused : {ChestController::Buy(nullptr, CURRENCY::SOFT, 1),
                              ChestController::Open(nullptr, 1), ChestController::ClaimOne(nullptr)}) {
    EXPECT_NE(AwaitError(refused), "(resolved)");
  }
  Restart();
  // Three chests of two crowns each. The chest in the slot is a different one and stays there
  // unopened.
  EXPECT_EQ(Owned("crown"), 6);
  EXPECT_EQ(sdk::Account::GetMyLocalProfile()->WalletOf(CURRENCY::SOFT).Amount, 50);
  EXPECT_EQ(Held().size(), 1u);
}

TEST_F(Chests, DrawsFollowTheirWeights) {
  std::array<int, 4> levels{};
  // The weights add up to 100, so 10,000 draws should give about 7,000, 2,500 and 500. The margins
  // are over six standard deviations wide, so chance alone hardly ever fails the test. A weight of
  // 0 must not be drawn even once.
  for (int i = 0; i < 10'000; ++i) ++levels.at(ChestController::GetRandomCategoryLevel({70, 25, 5, 0}));
  EXPECT_NEAR(levels[0], 7000, 300);
  EXPECT_NEAR(levels[1], 2500, 300);
  EXPECT_NEAR(levels[2], 500, 150);
  EXPECT_EQ(levels[3], 0);

  const auto element = [](std::string_view json) {
    ChestElement read;
    read.Init(Json(json));
    return read;
  };
  // Weights 3, 1 and 0 give "a" three quarters of 4,000 draws, or 3,000. The weights need not add
  // up to 100.
  const ChestElement hats = element(R"({"type": [{"category_id": "a", "probability": 3},
      {"category_id": "b", "probability": 1}, {"category_id": "c", "probability": 0}]})");
  std::map<std::string, int> categories;
  for (int i = 0; i < 4'000; ++i)
    ++categories[ChestController::GetRandomShopProductCategory(hats)->CategoryId];
  EXPECT_NEAR(categories["a"], 3000, 200);
  EXPECT_EQ(categories.count("c"), 0u);

  // The last pool adds up to 1, so a check of the sum alone would accept it: the negative weight
  // has to be looked for by itself.
  const std::vector<std::pair<std::string_view, std::string>> bad = {
      {R"({"type": []})", "Cannot call next on a empty pool !"},
      {R"({"type": [{"probability": 0}, {"probability": 0}]})", "The weights of a chest's draw add up to 0"},
      {R"({"type": [{"probability": -1}, {"probability": 2}]})", "A chest's draw has a negative weight"}};
  for (const auto& [json, error] : bad) {
    // Caught by hand because the message matters, not just the throw. ADD_FAILURE marks the case
    // where nothing was thrown.
    try {
      ChestController::GetRandomShopProductCategory(element(json));
      ADD_FAILURE() << json;
    } catch (const std::exception& thrown) {
      EXPECT_EQ(thrown.what(), error);
    }
  }
  EXPECT_THROW(ChestController::GetRandomCategoryLevel({0, 0, 0, 0}), std::runtime_error);
}

TEST_F(Chests, AnOpeningStoppedAtAnyFrameKeepsTheChestOrItsContent) {
  Hold("wooden", 1);
  Hold(CURRENCY::PREMIUM, 10);
  ChestController::ActivateOne(First());
  // Builds the check run after each stop. Chest, content and price must agree: the chest is there
  // with nothing granted and 10 held, or it is gone with one cap, two crowns and the price paid.
  const auto check = [&](int price) {
    // The price is captured by value, because the parameter is gone by the time the returned check
    // runs.
    return [&, price](bool settled) {
      const bool opened = Held().empty();
      EXPECT_EQ(Owned("cap"), opened ? 1 : 0);
      EXPECT_EQ(Owned("crown"), opened ? 2 : 0);
      EXPECT_EQ(Premium(), opened ? 10 - price : 10);
      // A chest left by a stop must still open, and the cap count shows that the broken attempt
      // and this one grant once between them.
      if (!settled && !opened) Await(ChestController::OpenWithCurrency(First()));
      EXPECT_TRUE(Held().empty());
      EXPECT_EQ(Owned("cap"), 1);
    };
  };
  ForEachStop([] { return ChestController::OpenWithCurrency(First()).Then([] {}); }, check(6));
  StartOver();
  Hold("wooden", 1);
  Hold(CURRENCY::PREMIUM, 10);
  ChestController::ActivateOne(First());
  // The wait is over here, so claiming costs nothing, and neither does the opening that the check
  // tries again: hence a price of 0.
  host().Advance(3600);
  ForEachStop([] { return ChestController::ClaimOne(First()).Then([] {}); }, check(0));

  StartOver();
  Hold(CURRENCY::SOFT, 150);
  ForEachStop(
      [] {
        return ChestController::GetChest("wooden").Then([](const std::shared_ptr<ChestProduct>& wooden) {
          return ChestController::Buy(wooden, CURRENCY::SOFT, 2).Then([] {});
        });
      },
      [this](bool settled) {
        const int soft = sdk::Account::GetMyLocalProfile()->WalletOf(CURRENCY::SOFT).Amount;
        const std::string state = fmt::format("soft {} cap {} crown {}", soft, Owned("cap"), Owned("crown"));
        const std::string bought = "soft 50 cap 2 crown 4";
        // Once the purchase has settled, the finished state is required: 150 - 100 soft, two caps
        // and four crowns. Before that the untouched state is right too, but no mix of the two is.
        EXPECT_TRUE(!settled || state == bought) << state;
        EXPECT_THAT(state, testing::AnyOf("soft 150 cap 0 crown 0", bought));
      });
}

TEST_F(Chests, AChestCanBeOpenedOnlyOnce) {
  Hold("wooden", 1);
  Hold(CURRENCY::PREMIUM, 10);
  // So that the catalogue is read again from its file, in a later frame.
  DataCache::RemoveOne(Shop::ShopCatalogue::CACHE_KEY);
  Restart();
  const auto chest = First();
  // Not awaited, so the two calls below meet it half done. The check that it is pending makes sure
  // they really do.
  const auto first = ChestController::OpenWithCurrency(chest);
  EXPECT_TRUE(first.pending());
  EXPECT_EQ(AwaitError(ChestController::OpenWithCurrency(chest)), "This chest is already being opened");
  EXPECT_EQ(AwaitError(ChestController::ClaimOne(chest)), "This chest is already being opened");
  Await(first);
  EXPECT_EQ(AwaitError(ChestController::OpenWithCurrency(chest)), "This chest is not in the slots");
  // One price of 6 was paid from 10, so the refused calls took nothing.
  EXPECT_EQ(Premium(), 4);
  EXPECT_EQ(Owned("cap"), 1);
}

TEST_F(Chests, AnOpeningPricedBeyondAnyWalletIsRefusedAndTakesNothing) {
  Hold("wooden", 1);
  Hold(CURRENCY::PREMIUM, 10);
  // At 0.0001 milliseconds for a unit, the hour costs 3,600,000 / 0.0001 = 36,000,000,000, far
  // beyond the 2,147,483,647 that an int holds. It must be refused, not cut down to a price that
  // the wallet could pay.
  Ship("application.json", R"([{"slug": "frelto", "modules": {"chests": {"timePerCurrency": 0.0001}}}])");
  // The settings shipped by the fixture were read into the cache; dropping them lets the restart
  // take the new file.
  DataCache::RemoveOne(ApplicationController::CACHE_KEY);
  Restart();
  EXPECT_EQ(AwaitError(ChestController::OpenWithCurrency(First())),
            "Opening the chest Wooden early would cost 36000000000 premium currency");
  EXPECT_EQ(Premium(), 10);
  EXPECT_EQ(Held().size(), 1u);
}

TEST_F(Chests, WithoutTheModuleNothingIsAddedAndNothingIsPaid) {
  Hold("wooden", 1);
  Hold(CURRENCY::PREMIUM, 10);
  // The slot count is text, and the two times are absent. Adding, opening early and accelerating
  // each need one of the three, and each reports its own.
  Ship("application.json", R"([{"slug": "frelto", "modules": {"chests": {"nbSlots": "four"}}}])");
  DataCache::RemoveOne(ApplicationController::CACHE_KEY);
  Restart();
  ExpectError("no whole number \"nbSlots\"");
  ChestController::UnlockClosed(Loaded("wooden"), 1);
  RunFrames(3);
  EXPECT_EQ(Held().size(), 1u);
  EXPECT_THAT(AwaitError(ChestController::OpenWithCurrency(First())), testing::HasSubstr("timePerCurrency"));
  // Starting a chest works without the settings. It is needed here, as a closed chest would be
  // refused as not activated before the missing value was noticed.
  ChestController::ActivateOne(First());
  EXPECT_EQ(AwaitError(ChestController::AccelerateOne(First())),
            "The module \"chests\" has no whole number \"acceleration\"");
  EXPECT_EQ(Premium(), 10);
}

}  // namespace
}  // namespace Velkor::Services::MetaGame::Chest
