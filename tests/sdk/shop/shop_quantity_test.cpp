/*
 * Checks what a grant or a set does to a product: its count moves, or, where a category holds a
 * product only once, money goes to the profile's wallet instead. The Try calls answer with an
 * OfferedProduct that tells these two apart, while the plain calls on a product answer with the
 * resulting count. Counts and balances carry over from step to step within a case, so later
 * expectations depend on earlier grants. The last case grants through the catalogue and restarts
 * to see what was saved.
 */
#include "sdk/core/account/account.h"
#include "tests/sdk/shop/shop_test.h"

namespace Velkor::Services::MetaGame::Shop {
namespace {

using enum CURRENCY;

class ShopQuantity : public ShopTest {
 protected:
  static int Balance(CURRENCY currency) {
    return sdk::Account::GetMyLocalProfile()->WalletOf(currency).Amount;
  }
  /// What the grant answered: the quantity asked for, and the money paid instead.
  static std::pair<int, int> Answered(const std::shared_ptr<OfferedProduct>& offer) {
    // -1 stands for no compensation, which keeps it apart from a compensation of 0. Transaction is
    // read only when there is one.
    return {offer->Quantity, offer->HasMoneyCompensation() ? offer->Transaction->Amount : -1};
  }
};

TEST_F(ShopQuantity, ASecondCopyOfASingleProductIsPaidForByItsLevel) {
  for (const auto& [id, level, rate] : {std::tuple{"runner", LEVELS::SILVER, 10},
                                        {"ninja", LEVELS::GOLD, 50},
                                        {"dragon", LEVELS::EPIC, 300},
                                        {"phantom", LEVELS::LEGENDARY, 1000}}) {
    const auto product = Product("skins", id);
    // The product is owned before the grant, so one more copy is a duplicate.
    product->Quantity = 1;
    ASSERT_EQ(product->Level, level);
    const int before = Balance(COINS);
    EXPECT_EQ(Answered(Await(product->TryAddQuantity(1, COINS))), std::pair(1, rate)) << id;
    EXPECT_EQ(Balance(COINS), before + rate) << id;
    // With NONE as the currency the duplicate is neither added nor paid for.
    EXPECT_EQ(Answered(Await(product->TryAddQuantity(1, NONE))), std::pair(1, -1)) << id;
    EXPECT_EQ(product->Quantity, 1) << id;
  }
  EXPECT_EQ(CountLogged("Offer financial compensation of 50 COINS for shopProduct : Ninja"), 1);
  // A level this edition does not know is worth nothing, and still paid.
  const auto robot = Product("skins", "robot");
  robot->Quantity = 1;
  robot->Level = static_cast<LEVELS>(7);
  // The answer is 0 and not -1: a compensation exists, with nothing in it.
  EXPECT_EQ(Answered(Await(robot->TryAddQuantity(1, COINS))), std::pair(1, 0));
  EXPECT_EQ(CountLogged("Offer financial compensation of 0 COINS for shopProduct : Robot"), 1);
}

TEST_F(ShopQuantity, GrantsAndSetsFollowTheCategorysOwnership) {
  const auto ninja = Product("skins", "ninja");
  // Not owning the ninja makes no difference: 2 is more than the category allows, so none is
  // granted and both are paid for, 2 x 50 = 100.
  EXPECT_EQ(Answered(Await(ninja->TryAddQuantity(2, COINS))), std::pair(2, 100));
  EXPECT_EQ(ninja->Quantity, 0);
  EXPECT_EQ(Answered(Await(ninja->TrySetQuantity(3, SOFT))), std::pair(3, 150));
  EXPECT_EQ(Balance(SOFT), 150);
  EXPECT_EQ(ninja->Quantity, 0);
  // Unlike TrySetQuantity, which paid 3 x 50 = 150 and left the count at 0, this call cuts the 3
  // down to 1.
  EXPECT_EQ(Await(ninja->SetQuantity(3, NONE)), 1);
  EXPECT_EQ(Await(ninja->AddQuantity(-1, NONE)), 0);
  EXPECT_EQ(Await(ninja->AddQuantity(1, COINS)), 1);

  const auto speed = Product("boosts", "speed");
  EXPECT_EQ(Await(speed->AddQuantity(5, COINS)), 5);
  EXPECT_EQ(Await(speed->SetQuantity(40, COINS)), 40);
  // Still the 100 from the first grant: boosts may hold many of a product, so 5 and then 40 were
  // counted and not paid for.
  EXPECT_EQ(Balance(COINS), 100);
}

TEST_F(ShopQuantity, ADecreaseIsAlwaysAllowedAndNeverPaidFor) {
  // A count that an older catalogue allowed, in a category that now holds a product once.
  const auto ninja = Product("skins", "ninja");
  ninja->Quantity = 3;
  // 2 is still above the limit of one, but it is less than 3 and so is accepted.
  EXPECT_EQ(Answered(Await(ninja->TrySetQuantity(2, COINS))), std::pair(2, -1));
  EXPECT_EQ(ninja->Quantity, 2);
  // The first -1 is the quantity asked for, the second means that nothing was paid.
  EXPECT_EQ(Answered(Await(ninja->TryAddQuantity(-1, COINS))), std::pair(-1, -1));
  EXPECT_EQ(ninja->Quantity, 1);
  EXPECT_EQ(Balance(COINS), 0);
}

TEST_F(ShopQuantity, ImpossibleCountsAndPaymentsRejectAndChangeNothing) {
  const auto ninja = Product("skins", "ninja");
  const auto speed = Product("boosts", "speed");
  speed->Quantity = 2'147'483'000;
  // The calls are all made before the first is awaited, so a refusal can't lean on an earlier one
  // having settled. The limits are passed narrowly or by far: 2147483000 + 1000 = 2147484000 is
  // above 2147483647, and 50000000 x 50 = 2500000000 does not fit either.
  const std::pair<Promise<std::shared_ptr<OfferedProduct>>, std::string> refusals[] = {
      {ninja->TryAddQuantity(-1, NONE), "Quantity value can not be less than 0"},
      {ninja->TrySetQuantity(-1, NONE), "Quantity value can not be less than 0"},
      {speed->TryAddQuantity(1000, NONE), "Quantity value can not be more than 2147483647"},
      {ninja->TryAddQuantity(2, IAP), "There is no wallet for IAP"},
      {ninja->TryAddQuantity(50'000'000, COINS),
       "An amount of money must be from 0 to 2147483647, not 2500000000"},
  };
  for (const auto& [refusal, why] : refusals) EXPECT_EQ(AwaitError(refusal), why);
  EXPECT_EQ(ninja->Quantity, 0);
  EXPECT_EQ(speed->Quantity, 2'147'483'000);
  EXPECT_EQ(Balance(COINS), 0);
}

TEST_F(ShopQuantity, TheCataloguesGrantsAreSavedAtOnce) {
  const auto catalogue = Catalogue();
  EXPECT_EQ(Await(catalogue->AddProductQuantity({"boosts", "speed", 3}, true, COINS, true))->Quantity, 3);
  // The runner is already owned, so 10 COINS are paid and the promise resolves to null instead of
  // a product.
  EXPECT_EQ(Await(catalogue->AddProductQuantity({"skins", "runner", 1}, true, COINS, true)), nullptr);
  EXPECT_EQ(Await(catalogue->AddProductQuantity({"skins", "runner", 1}, true, NONE, true))->Quantity, 1);
  EXPECT_EQ(Await(catalogue->SetProductQuantity({"skins", "ninja", 1}, NONE))->Quantity, 1);
  // The set just before made the ninja owned, so this copy is paid for with 50 SOFT.
  EXPECT_TRUE(Await(catalogue->TryAddProductQuantity({"skins", "ninja", 1}, SOFT))->HasMoneyCompensation());
  EXPECT_EQ(Await(catalogue->TrySetProductQuantity({"trails", "smoke", 1}, NONE))->Quantity, 1);
  // A product missing from the catalogue is looked up first, and offline that lookup is refused.
  EXPECT_EQ(AwaitError(catalogue->TryAddProductQuantity({"skins", "zombie", 1}, NONE)), "OFFLINE SELECTED");

  // Save is not called, so the counts below were stored by the grants themselves.
  Restart();
  for (const auto& [category, id, quantity] : {std::tuple{"boosts", "speed", 3},
                                               {"skins", "runner", 1},
                                               {"skins", "ninja", 1},
                                               {"trails", "smoke", 1}}) {
    EXPECT_EQ(Product(category, id)->Quantity, quantity) << id;
  }
  EXPECT_EQ(Balance(COINS), 10);
  EXPECT_EQ(Balance(SOFT), 50);
}

}  // namespace
}  // namespace Velkor::Services::MetaGame::Shop
