/*
 * Drives the shop controller through a player's buys, activations, uses and grants, and checks the
 * live catalogue, the wallets and what a restart reads back from the store. ShopOperations has the
 * helpers that read and set these. StoppedRuns builds on it and cuts an operation off between
 * frames to show that money and products are saved together. Without a backend, unknown records
 * and unique buys reject with "OFFLINE SELECTED"; the online cases look at the requests sent or
 * pooled. Snapshots meant to outlive a restart are taken after the catalogue is saved.
 */
#include "sdk/shop/shop_controller.h"

#include <limits>
#include <set>

#include "sdk/core/account/account.h"
#include "sdk/core/account/session.h"
#include "sdk/core/request/encryption.h"
#include "sdk/shop/money/money_controller.h"
#include "tests/sdk/shop/shop_test.h"
#include "tests/support/analytics_log.h"

namespace Velkor::Services::MetaGame::Shop {
namespace {

using enum CURRENCY;
using Money::MoneyController;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Controller = ShopController;

class ShopOperations : public ShopTest {
 protected:
  static int Balance(CURRENCY currency) {
    return sdk::Account::GetMyLocalProfile()->WalletOf(currency).Amount;
  }
  static void Hold(CURRENCY currency, int amount) {
    sdk::Account::GetMyLocalProfile()->SetWalletBalance(currency, amount);
  }
  /// "skins/ninja 1 on": what the store holds of each product named.
  static std::string StoredState(std::initializer_list<std::pair<const char*, const char*>> products) {
    // Entries follow the order of the argument, not that of the store. An id the store does not
    // list adds nothing, while one stored with a count of 0 is still printed, as in "boosts/speed
    // 0".
    std::string state;
    for (const auto& [category, id] : products) {
      for (const JSONNode& product : Stored()[category]["products"].AsArray()) {
        if (product["product_id"].ToText() != id) continue;
        state += fmt::format("{}{}/{} {}{}", state.empty() ? "" : ", ", category, id,
                             product["quantity"].ToInt(), product["activated"].ToBool() ? " on" : "");
      }
    }
    return state;
  }
  /// Every wallet and every count, as stored.
  static std::string Everything() {
    std::string state = Stored().ToString();
    const auto wallets = MoneyController::GetWallets();
    for (const auto& view : wallets.value()) state += fmt::format(" {}", view.Amount);
    return state;
  }
};

TEST_F(ShopOperations, ABuyPaysGrantsAndSavesAtOnce) {
  AnalyticsLog analytics(*this);
  Hold(SOFT, 100);
  const auto shield = Product("boosts", "shield");
  // value() is read without awaiting, so the buy has to be settled when the call returns. A shield
  // costs 10 soft: 100 - 3 * 10 = 70.
  EXPECT_EQ(Controller::Buy(shield, SOFT, 3).value(), shield);
  EXPECT_EQ(shield->Quantity, 3);
  EXPECT_EQ(Balance(SOFT), 70);
  EXPECT_THAT(analytics.Take("buy"), ElementsAre("try buy=1 item:shield", "buy=1 item:shield"));

  // A clone is bought, yet it is the catalogue's pirate that must be counted in the store. It
  // costs 40 soft, which takes the 70 left to 30.
  const auto copy = std::static_pointer_cast<ShopProduct>(Product("skins", "pirate")->Clone());
  Await(Controller::Buy(copy, SOFT, 1));
  Restart();
  EXPECT_EQ(StoredState({{"boosts", "shield"}, {"skins", "pirate"}}), "boosts/shield 3, skins/pirate 1");
  EXPECT_EQ(Balance(SOFT), 30);
}

TEST_F(ShopOperations, ABuyThatCannotBeDoneRejectsAndChangesNothing) {
  AnalyticsLog analytics(*this);
  Hold(COINS, 500);
  Hold(SOFT, 10);
  // Saved before the snapshot, so that the restart at the end reads back this very state and a
  // difference can come only from a refused buy.
  Catalogue()->Save(false);
  const std::string before = Everything();
  const auto skin = [this](const char* id) { return Product("skins", id); };
  struct Case {
    std::shared_ptr<ShopProduct> product;
    CURRENCY currency;
    int quantity;
    std::string why;
  };
  // Two rows concern a product that can be held once: pirate is not held but two are asked for,
  // and runner is held already. The last row multiplies a price by the largest int, which must end
  // in a refusal and not in a total that wrapped round to something payable.
  const std::vector<Case> cases = {
      {skin("phantom"), IAP, 1, "IAP is not supported"},
      {skin("pirate"), SOFT, 2, "This product cannot be held more than once"},
      {skin("runner"), COINS, 1, "This product cannot be held more than once"},
      {skin("dragon"), SOFT, 1, "You don't have enough SOFT"},
      {skin("ninja"), NONE, 1, "There is no wallet for NONE"},
      {Product("boosts", "speed"), COINS, 0, "Quantity value can not be less than 1"},
      {Product("boosts", "speed"), COINS, std::numeric_limits<int>::max(), "which no wallet can pay"},
  };
  for (const Case& bad : cases) {
    EXPECT_THAT(AwaitError(Controller::Buy(bad.product, bad.currency, bad.quantity)), HasSubstr(bad.why));
    // A refused buy logs its attempt and its error, with no completed buy in between. Take is
    // called for each row, so the events of one do not run into the next.
    EXPECT_THAT(analytics.Take("buy"),
                ElementsAre(testing::StartsWith("try buy"),
                            testing::StartsWith("error buy=1 item:" + bad.product->ProductId)));
  }
  // Made by hand, so that it does not join the catalogue as one read from JSON would.
  const auto stranger = std::make_shared<ShopProduct>();
  stranger->CategoryId = "skins";
  stranger->ProductId = "ghost";
  EXPECT_EQ(AwaitError(Controller::Buy(stranger, COINS, 1)), "OFFLINE SELECTED");
  Restart();
  EXPECT_EQ(Everything(), before);
}

/// Lets itself be bought, then fails to be granted.
struct FailingGrant final : ShopProduct {
  Promise<bool> CheckAuthorizedToAddQuantity(std::int64_t /*quantity*/) override {
    // The first check is the one made before paying, the second the one made when granting.
    // Counting them puts the failure after the money has been taken.
    if (checks++ == 0) return Promise<bool>::Resolved(true);
    return Promise<bool>::Rejected(engine::Error("The grant failed"));
  }
  int checks = 0;
};

TEST_F(ShopOperations, ABuyWhoseGrantFailsGivesTheMoneyBack) {
  AnalyticsLog analytics(*this);
  Hold(SOFT, 100);
  const auto boosts = Category("boosts");
  const auto failing = std::make_shared<FailingGrant>();
  failing->Init(
      Json(R"({"category_id": "boosts", "product_id": "failing", "prices": {"soft_currency": 10}})"), boosts);
  boosts->Products.Set("failing", failing);
  // Two at 10 soft take 20 from the 100 before the grant fails, and the refund has to restore
  // them. The events show the same order: the buy is logged first, then the error.
  EXPECT_EQ(AwaitError(Controller::Buy(failing, SOFT, 2)), "The grant failed");
  EXPECT_EQ(Balance(SOFT), 100);
  EXPECT_EQ(failing->Quantity, 0);
  EXPECT_THAT(analytics.Take("buy"), ElementsAre("try buy=1 item:failing", "buy=1 item:failing",
                                                 "error buy=1 item:failing reason:The grant failed"));
}

TEST_F(ShopOperations, AUniqueBuyWaitsForTheBackendAndGivesTheMoneyBackWhenRefused) {
  AnalyticsLog analytics(*this);
  Hold(COINS, 500);
  // Unlike Buy, a unique buy needs the backend's word before it grants. With no backend it pays,
  // logs the buy, is refused and gives the money back, so both the balance and the count end where
  // they began.
  EXPECT_EQ(AwaitError(Controller::BuyUnique(Product("skins", "ninja"), COINS, 1)), "OFFLINE SELECTED");
  EXPECT_THAT(analytics.Take("buy"), ElementsAre("try buy=1 item:ninja", "buy=1 item:ninja",
                                                 "error buy=1 item:ninja reason:OFFLINE SELECTED"));
  EXPECT_EQ(Balance(COINS), 500);
  EXPECT_EQ(Product("skins", "ninja")->Quantity, 0);

  GoOnline();
  Hold(COINS, 500);
  AnswerData("/stage/frelto/shop/product/buy",
             R"({"products": [{"category_id": "skins", "product_id": "ninja", "quantity": 1}]})");
  EXPECT_THAT(Await(Controller::BuyUnique(Product("skins", "ninja"), COINS, 1)),
              ElementsAre(Product("skins", "ninja")));
  EXPECT_EQ(Product("skins", "ninja")->Quantity, 1);
  EXPECT_EQ(Balance(COINS), 400);
  EXPECT_EQ(lastRequest().body.substr(0, lastRequest().body.find("&device")),
            "category_id=skins&product_id=ninja&quantity=1&currency=coins");
}

TEST_F(ShopOperations, ActivationFollowsItsCategorysRule) {
  Hold(COINS, 1000);
  Hold(PREMIUM, 100);
  for (const auto& [category, id, currency] : {std::tuple{"skins", "ninja", COINS},
                                               {"trails", "sparks", COINS},
                                               {"trails", "smoke", COINS},
                                               {"boosts", "speed", COINS},
                                               {"boosts", "shield", COINS}}) {
    Product(category, id)->Quantity = 1;
  }
  Await(Controller::SetShopProductQuantity("tags", "rookie", 1, NONE));
  Await(Controller::SetShopProductQuantity("tags", "champion", 1, NONE));

  // A copy stands for the catalogue's product.
  const auto ninja = std::static_pointer_cast<ShopProduct>(Product("skins", "ninja")->Clone());
  EXPECT_EQ(Await(Controller::ActivateProduct(ninja)), ninja);
  Await(Controller::ActivateProduct(Product("trails", "sparks")));
  Await(Controller::ActivateProduct(Product("boosts", "speed")));
  Await(Controller::ActivateProduct(Product("boosts", "shield")));
  Await(Controller::ActivateProduct(Product("tags", "rookie")));
  // Trails refuses smoke while sparks is active, and refuses to activate sparks a second time too.
  // Rainbow is not held, and a null product gives the same message as one that is not owned.
  const std::vector<std::pair<std::shared_ptr<ShopProduct>, std::string>> refusals = {
      {Product("trails", "smoke"), "Multi activations are not allowed"},
      {Product("trails", "sparks"), "Multi activations are not allowed"},
      {Product("tags", "champion"), "Your multi activation type is not common : 0"},
      {Product("trails", "rainbow"), "Trying to activate a product that is not owned"},
      {nullptr, "Trying to activate a product that is not owned"}};
  for (const auto& [product, why] : refusals)
    EXPECT_EQ(AwaitError(Controller::ActivateProduct(product)), why);

  Restart();
  // Three rules show here: skins moves its mark from runner to ninja, trails keeps sparks and
  // leaves smoke unmarked, and boosts holds two marks at once.
  EXPECT_EQ(StoredState({{"skins", "runner"},
                         {"skins", "ninja"},
                         {"trails", "sparks"},
                         {"trails", "smoke"},
                         {"boosts", "speed"},
                         {"boosts", "shield"},
                         {"tags", "rookie"}}),
            "skins/runner 1, skins/ninja 1 on, trails/sparks 1 on, trails/smoke 1, boosts/speed 1 on, "
            "boosts/shield 1 on, tags/rookie 1 on");
  EXPECT_EQ(Await(Controller::GetCategoryActivated("skins"))->ProductId, "ninja");
  EXPECT_THAT(Await(Controller::GetCategoryAllActivated("boosts")),
              ElementsAre(Product("boosts", "speed"), Product("boosts", "shield")));
}

TEST_F(ShopOperations, UsingTakesNoMoreThanIsHeld) {
  const auto speed = Product("boosts", "speed");
  speed->Quantity = 3;
  // Quantities outside 1 to the 3 held are refused and take nothing, as the use of all 3
  // afterwards shows. A product used up stays in the store with a count of 0.
  EXPECT_EQ(AwaitError(Controller::UseProduct(speed, 4)), "Trying to consume more products than owned");
  EXPECT_EQ(AwaitError(Controller::UseProduct(speed, 0)), "Quantity value can not be less than 1");
  EXPECT_EQ(Await(Controller::UseProduct(speed, 3)), speed);
  EXPECT_EQ(speed->Quantity, 0);
  Restart();
  EXPECT_EQ(StoredState({{"boosts", "speed"}}), "boosts/speed 0");
}

TEST_F(ShopOperations, QueriesLookAtThePlayersCatalogue) {
  EXPECT_EQ(Await(Controller::GetRandomShopProductByLevelAndCategory("skins", 2))->ProductId, "dragon");
  EXPECT_EQ(AwaitError(Controller::GetRandomShopProductByLevelAndCategory("boosts", 3)),
            "Get random shopProduct : The category boosts does not contain 3 products");
  EXPECT_EQ(Await(Controller::GetProductsByLevelAndCategory("skins", 1)).size(), 5u);
  EXPECT_THAT(Await(Controller::GetMineCategory("skins")).size(), 1u);
  // No trail is active, so asking without a fallback fails. Naming smoke, once it is held, returns
  // it, and GetActivated below then lists trails/smoke although ActivateProduct was not called for
  // it.
  EXPECT_EQ(AwaitError(Controller::GetCategoryActivated("trails")),
            "No product is activated in this category : trails");
  Product("trails", "smoke")->Quantity = 1;
  EXPECT_EQ(Await(Controller::GetCategoryActivated("trails", "smoke")), Product("trails", "smoke"));

  const auto all = Await(Controller::GetAllActivated());
  // GetAllActivated has an entry for each category, with an empty list where nothing is active,
  // whereas GetActivated leaves such categories out.
  EXPECT_EQ(all.size(), Catalogue()->Catalogue.size());
  EXPECT_THAT(all.at("boosts"), IsEmpty());
  const auto first = Await(Controller::GetActivated());
  std::vector<std::string> ids;
  for (const auto& [category, product] : first) ids.push_back(category + "/" + product->ProductId);
  EXPECT_THAT(ids, ElementsAre("skins/runner", "trails/smoke"));

  // The three queries resolve with different types, so each drops its result to fit one list of
  // Promise<>. They are kept as functions because each is run twice, offline and then online.
  const std::vector<std::function<Promise<>()>> ofHats = {
      [] { return Controller::GetMineCategory("hats").Then([](const auto&) {}); },
      [] { return Controller::GetCategoryAllActivated("hats").Then([](const auto&) {}); },
      [] { return Controller::GetProductsByLevelAndCategory("hats", 0).Then([](const auto&) {}); }};
  for (const auto& query : ofHats) EXPECT_EQ(AwaitError(query()), "OFFLINE SELECTED");
  GoOnline();
  for (const auto& query : ofHats) EXPECT_EQ(AwaitError(query()), "There is no shop category \"hats\"");
}

TEST_F(ShopOperations, AGrantRefusedByItsCategoryIsPaidInMoneyOrNotAtAll) {
  const auto first = Await(Controller::UnlockShopProduct("skins", "ninja", 1, SOFT));
  EXPECT_FALSE(first->HasMoneyCompensation());
  // A skin is held once at most, so the second grant adds nothing and pays 50 soft in its place.
  // With NONE as the currency the same refusal pays nothing and still resolves.
  const auto second = Await(Controller::UnlockShopProduct("skins", "ninja", 1, SOFT));
  ASSERT_TRUE(second->HasMoneyCompensation());
  EXPECT_EQ(second->Transaction->Amount, 50);
  EXPECT_EQ(second->Quantity, 1);
  EXPECT_FALSE(Await(Controller::UnlockShopProduct("skins", "ninja", 1, NONE))->HasMoneyCompensation());
  EXPECT_EQ(AwaitError(Controller::UnlockShopProduct("skins", "ninja", 0, SOFT)),
            "Quantity value can not be less than 1");
  EXPECT_EQ(AwaitError(Controller::UnlockShopProduct("skins", "ninja", 1, IAP)),
            "There is no wallet for IAP");
  EXPECT_EQ(Await(Controller::AddShopProductQuantity("boosts", "speed", 2, SOFT)),
            Product("boosts", "speed"));

  // Asking for 3 of a skin ends at 1, the most its category allows. Setting runner to 0 keeps its
  // activation, hence "skins/runner 0 on" in the store.
  EXPECT_EQ(Await(Controller::SetShopProductQuantity("skins", "pirate", 3, NONE))->Quantity, 1);
  EXPECT_EQ(Await(Controller::SetShopProductQuantity(Product("skins", "runner"), 0, NONE))->Quantity, 0);
  EXPECT_EQ(AwaitError(Controller::SetShopProductQuantity("skins", "pirate", -1, NONE)),
            "Quantity value can not be less than 0");
  Restart();
  EXPECT_EQ(StoredState({{"skins", "runner"}, {"skins", "ninja"}, {"skins", "pirate"}, {"boosts", "speed"}}),
            "skins/runner 0 on, skins/ninja 1, skins/pirate 1, boosts/speed 2");
  EXPECT_EQ(Balance(SOFT), 50);
}

TEST_F(ShopOperations, AMultipleUnlockChecksEveryReferenceBeforeGrantingAny) {
  Product("skins", "ninja")->Quantity = 1;
  Await(ShopSDK::GetCatalogue()).get()->Save(false);
  const auto refs = [](std::initializer_list<std::tuple<const char*, const char*, int>> named) {
    RecordList<ShopProductRef> list;
    for (const auto& [category, id, quantity] : named)
      list.push_back(std::make_shared<ShopProductRef>(category, id, quantity));
    return list;
  };
  const std::string before = Everything();
  // Used for two overflows: 2 speed more than this do not fit an int, and a hundredth of it,
  // 21474836 dragons, comes to more money than a wallet can hold.
  constexpr int kLargest = std::numeric_limits<int>::max();
  // Unknown products, counts below 0 or beyond an int, whether a refused copy is counted or not, and money
  // that no wallet can hold.
  for (const auto& bad : {refs({{"boosts", "speed", 2}, {"skins", "ghost", 1}}),
                          refs({{"boosts", "speed", 2}, {"skins", "ninja", -1}, {"skins", "ninja", -1}}),
                          refs({{"boosts", "speed", 2}, {"skins", "pirate", 2}, {"skins", "pirate", -1}}),
                          refs({{"boosts", "speed", 2}, {"boosts", "speed", kLargest}}),
                          refs({{"boosts", "speed", 2}, {"skins", "dragon", kLargest / 100}})}) {
    // Each list opens with a valid reference for 2 speed, so granting before the whole list was
    // checked would leave speed at 2. Ninja is held once, and two references of -1 take it to 1 -
    // 1 - 1 = -1, though either alone would pass.
    EXPECT_THAT(AwaitError(Controller::UnlockMultipleShopProducts(bad, SOFT)), testing::Not("(resolved)"));
    EXPECT_EQ(Product("boosts", "speed")->Quantity, 0);
  }
  EXPECT_EQ(AwaitError(Controller::UnlockMultipleShopProducts(refs({{"boosts", "speed", 2}}), IAP)),
            "There is no wallet for IAP");
  EXPECT_EQ(Everything(), before);

  // Ninja is held already, so its reference is paid with 50 soft and left out of the result, which
  // lists the products granted. With NONE there is no payment, and the held product is returned.
  const auto granted = Await(Controller::UnlockMultipleShopProducts(
      refs({{"boosts", "speed", 2}, {"skins", "ninja", 1}, {"trails", "smoke", 1}}), SOFT));
  EXPECT_THAT(granted, ElementsAre(Product("boosts", "speed"), Product("trails", "smoke")));
  EXPECT_THAT(Await(Controller::UnlockMultipleShopProducts(refs({{"skins", "ninja", 1}}), NONE)),
              ElementsAre(Product("skins", "ninja")));
  EXPECT_THAT(Await(Controller::UnlockMultipleShopProducts({}, NONE)), IsEmpty());
  Restart();
  EXPECT_EQ(StoredState({{"boosts", "speed"}, {"skins", "ninja"}, {"trails", "smoke"}}),
            "boosts/speed 2, skins/ninja 1, trails/smoke 1");
  EXPECT_EQ(Balance(SOFT), 50);
}

TEST_F(ShopOperations, TheStartingPackIsAppliedOnceUntilTheShopIsReset) {
  Await(Controller::LoadStartingInventory());
  // The pack gives 3 speed. Using 2 leaves 1, and a second load after the restart must keep that
  // 1: a count of 4 or of 3 would show that the pack was applied twice.
  EXPECT_EQ(StoredState({{"skins", "ninja"}, {"boosts", "speed"}}), "skins/ninja 1, boosts/speed 3");
  Await(Controller::UseProduct(Product("boosts", "speed"), 2));
  Restart();
  Await(Controller::LoadStartingInventory());
  EXPECT_EQ(StoredState({{"boosts", "speed"}}), "boosts/speed 1");

  // Reset also clears the note that the pack was applied, so the load after it counts as the
  // first.
  ShopSDK::Reset();
  Restart();
  Await(Controller::LoadStartingInventory());
  EXPECT_EQ(StoredState({{"boosts", "speed"}}), "boosts/speed 3");
}

TEST_F(ShopOperations, ABadStartingPackRejectsAndChangesNothing) {
  for (const auto& [modules, why] :
       {std::pair{R"({"shop": {}})", "The shop module has no text \"starting_inventory\""},
        {R"({"shop": {"starting_inventory": 7}})", "The shop module has no text \"starting_inventory\""},
        {R"({"shop": {"starting_inventory": "ghost"}})", "OFFLINE SELECTED"},
        {R"({"shop": {"starting_inventory": "broken"}})", "OFFLINE SELECTED"}}) {
    Ship("application.json", fmt::format(R"([{{"slug": "frelto", "modules": {}}}])", modules));
    Restart();
    Catalogue()->Save(false);
    const std::string before = Everything();
    EXPECT_EQ(AwaitError(Controller::LoadStartingInventory()), why) << modules;
    Restart();
    EXPECT_EQ(Everything(), before) << modules;
  }
  Ship("application.json", kApplication);
  Restart();
  // A pack that would set a count below 0 sets none of them.
  Await(Controller::SetShopProductQuantity("boosts", "shield", 4, NONE));
  const auto starter = Await(Controller::GetProduct<ShopProductPack>(ShopCategory::PACKS, "starter"));
  // The pack sets counts and does not add to them: adding -1 to the 4 shields held would give a
  // valid 3, but setting -1 is refused. The entry comes last, so the ninja and speed before it
  // must not have been applied either.
  starter->Content->push_back(std::make_shared<ShopProductRef>("boosts", "shield", -1));
  Catalogue()->Save(false);
  const std::string before = Everything();
  EXPECT_EQ(AwaitError(Controller::LoadStartingInventory()), "Quantity value can not be less than 0");
  Restart();
  EXPECT_EQ(Everything(), before);

  Ship("application.json", R"([{"slug": "frelto", "modules": {}}])");
  Restart();
  // With no shop module there is no pack to apply. The load resolves with the catalogue as it is,
  // and the pack is not noted as applied.
  EXPECT_EQ(Await(Controller::LoadStartingInventory()), Catalogue());
  EXPECT_FALSE(DataCache::HasDataKey(ShopController::STARTING_INVENTORY_KEY));
}

TEST_F(ShopOperations, OnlineEachRouteCarriesItsSlugAndFieldsAndTheBackendsAnswerWins) {
  GoOnline();
  Hold(SOFT, 100);
  // This answer disagrees with the local result on both count and activation, which shows whose
  // word the product ends up with: 9 held and not activated.
  AnswerData(
      "/stage/frelto/shop/product/activate",
      R"({"product": {"category_id": "boosts", "product_id": "shield", "quantity": 9, "activated": false}})");
  const auto shield = Product("boosts", "shield");
  Await(Controller::Buy(shield, SOFT, 2));
  Await(Controller::ActivateProduct(shield));
  Await(Controller::UseProduct(shield, 1));
  Await(Controller::UnlockShopProduct("skins", "ninja", 1, NONE));
  Await(
      Controller::UnlockMultipleShopProducts({std::make_shared<ShopProductRef>("boosts", "speed", 2)}, NONE));
  Await(Controller::UnlockMultipleShopProducts({}, NONE));
  // The operations resolve without waiting for the backend, so the requests and the merged answer
  // have to be waited for before anything is checked.
  WaitUntil([&] { return Sent("/unlock/multiple").size() == 2 && shield->Quantity == 9; });

  // The backend hears of an activation before the category's rule refuses it here.
  for (const char* trail : {"sparks", "smoke"})
    Await(Controller::SetShopProductQuantity("trails", trail, 1, NONE));
  Await(Controller::ActivateProduct(Product("trails", "sparks")));
  EXPECT_EQ(AwaitError(Controller::ActivateProduct(Product("trails", "smoke"))),
            "Multi activations are not allowed");
  WaitUntil([&] { return Sent("/shop/product/activate").size() == 3; });

  const auto fields = [&](std::string_view route) {
    // at(0) takes the first request of a route and throws if none was sent. A mark that is absent
    // yields npos, the largest value, so std::min falls back to the other one.
    const std::string sent = Sent(route).at(0).body;
    return sent.substr(0, std::min(sent.find("&signature"), sent.find("&device")));
  };
  EXPECT_EQ(fields("/shop/product/buy"), "category_id=boosts&product_id=shield&quantity=2&currency=soft");
  EXPECT_EQ(fields("/shop/product/activate"), "category_id=boosts&product_id=shield");
  EXPECT_EQ(fields("/shop/product/use"), "category_id=boosts&product_id=shield");
  EXPECT_EQ(fields("/signed/shop/product/unlock"), "category_id=skins&product_id=ninja&quantity=1");
  std::set<std::string> unlocked;
  for (const auto& request : Sent("/signed/shop/product/unlock/multiple"))
    unlocked.insert(request.field("products").value);
  EXPECT_THAT(unlocked, testing::UnorderedElementsAre(
                            R"([{"category_id":"boosts","product_id":"speed","quantity":2}])", "[]"));
  for (const char* route : {"/signed/shop/product/unlock", "/signed/shop/product/unlock/multiple"}) {
    const auto request = Sent(route).at(0);
    EXPECT_EQ(request.target, std::string("/stage/frelto") + route);
    const std::string timestamp = request.field("timestamp").value;
    // The signature has to be made from the timestamp in the same request, followed by the
    // player's id "ada", with the timestamp as a number for the second argument. One kept from
    // another moment would not match.
    EXPECT_EQ(request.field("signature").value,
              DevTools::Encryption::Encrypt(timestamp + "ada", std::stod(timestamp)))
        << route;
  }
  EXPECT_FALSE(shield->Activated);
}

TEST_F(ShopOperations, OnlineWhatCannotReachTheHostIsPooled) {
  RestartWithBackend(false);
  Restart(Players::Online);
  // The player counts as online and has a session, so the routes are tried, and what fails is
  // reaching the host. The four operations must still resolve and keep their local results.
  sdk::Session::Instance().Init({{"id", "ada"}, {"token", "secret"}});
  Hold(SOFT, 100);
  const auto shield = Product("boosts", "shield");
  Await(Controller::Buy(shield, SOFT, 2));
  Await(Controller::ActivateProduct(shield));
  Await(Controller::UseProduct(shield, 1));
  Await(Controller::UnlockShopProduct("skins", "ninja", 1, NONE));
  WaitUntil([] { return DataCache::GetJSONArray("POOLED_REQUESTS").Count() == 4; });
  const std::string pool = DataCache::GetJSONArray("POOLED_REQUESTS").ToString();
  for (const char* route :
       {"/shop/product/buy", "/shop/product/activate", "/shop/product/use", "/signed/shop/product/unlock"})
    EXPECT_THAT(pool, HasSubstr(route));
  Restart();
  EXPECT_EQ(StoredState({{"boosts", "shield"}, {"skins", "ninja"}}), "boosts/shield 1 on, skins/ninja 1");
}

TEST_F(ShopOperations, ABuyMadeWhileTheStoreCannotBeWrittenLandsOnceItCan) {
  ExpectError("Saving failed");
  // Blocked before anything is saved, so that no save of the writer's is under way when its draft's name is
  // taken.
  const auto blocker = host().dataFolder() / "preferences.json.new";
  // A directory bearing the name of the store's draft file keeps that file from being written, so
  // saving fails while it stands.
  std::filesystem::create_directory(blocker);
  Hold(SOFT, 100);
  RunFrames();
  // The buy resolves and its 20 soft leave the live wallet although nothing reached the disk. The
  // unsaved state must not be dropped, since the restart after the blocker is removed has to find
  // it stored.
  EXPECT_EQ(Await(Controller::Buy(Product("boosts", "shield"), SOFT, 2))->Quantity, 2);
  WaitUntil([&] { return CountLogged("Saving failed") > 0; });
  EXPECT_EQ(Balance(SOFT), 80);
  std::filesystem::remove(blocker);
  Restart();
  EXPECT_EQ(StoredState({{"boosts", "shield"}}), "boosts/shield 2");
  EXPECT_EQ(Balance(SOFT), 80);
}

TEST_F(ShopOperations, TheShippedEditionSendsNothingForThePlayersRoutes) {
  // Whatever route is asked would get an answer, so a request sent by mistake would not fail here;
  // the empty list of targets at the end is what rules it out.
  AnswerData("*", "{}");
  Hold(SOFT, 100);
  const auto shield = Product("boosts", "shield");
  Await(Controller::Buy(shield, SOFT, 2));
  AwaitError(Controller::BuyUnique(shield, SOFT, 1));
  Await(Controller::ActivateProduct(shield));
  Await(Controller::UseProduct(shield, 1));
  Await(Controller::UnlockShopProduct("skins", "ninja", 1, NONE));
  Await(Controller::UnlockMultipleShopProducts({}, NONE));
  RunFrames(10);
  EXPECT_THAT(targets(), IsEmpty());
}

}  // namespace
}  // namespace Velkor::Services::MetaGame::Shop

namespace Velkor::Services::MetaGame::Shop {
namespace {

/// A run stopped between two frames keeps what the last frame saved, and nothing after it.
class StoppedRuns : public ShopOperations {
 protected:
  struct Operation {
    std::string name;
    /// What the store holds before; the operation itself.
    std::function<void()> prepare;
    // Run again for each stop, so it has to look up its products itself and not capture ones from
    // an earlier run's catalogue.
    std::function<Promise<>()> run;
    /// The player's state, as a text, once the run has started again.
    std::function<std::string()> state;
  };

  /// Stops the operation at each frame in turn, and says what each restart found.
  std::set<std::string> StatesAfterStops(const Operation& operation) {
    // prepare comes after StartOver, which would otherwise undo what it set up. The set merges
    // equal outcomes, so many stops can leave just one or two states.
    StartOver();
    operation.prepare();
    std::set<std::string> found;
    ForEachStop(operation.run, [&](bool) { found.insert(operation.state()); });
    return found;
  }

  std::string Counts(std::initializer_list<std::pair<const char*, const char*>> products) {
    std::string counts = fmt::format("soft {}", Balance(SOFT));
    for (const auto& [category, id] : products)
      counts += fmt::format(", {} {}", id, Product(category, id)->Quantity);
    return counts;
  }
};

TEST_F(StoppedRuns, ABuyOrAGrantStoppedAtAnyFrameIsWholeOrNotAtAll) {
  const auto ignoring = [](auto promise) { return promise.Then([](const auto&) {}); };
  // Each entry gives an operation, the state before it and the state after it. No mix of the two,
  // such as 80 soft with no shield, may be found.
  const std::vector<std::tuple<Operation, std::string, std::string>> operations = {
      {{"a buy", [] { Hold(SOFT, 100); },
        [=] {
          return ShopSDK::GetProduct("boosts", "shield")
              .Then([=](const std::shared_ptr<ShopProduct>& shield) {
                return ignoring(Controller::Buy(shield, SOFT, 2));
              });
        },
        [this] { return Counts({{"boosts", "shield"}}); }},
       "soft 100, shield 0",
       "soft 80, shield 2"},
      // Refused here, a unique buy ends with its money given back, whenever the run stops.
      {{"a unique buy", [] { Hold(SOFT, 100); },
        [=] {
          return ShopSDK::GetProduct("boosts", "shield")
              .Then([=](const std::shared_ptr<ShopProduct>& shield) {
                // The second callback takes the refusal, so the run ends as resolved. Before and
                // after are the same text: a stop between the payment and the refund must not
                // leave 80 soft in the store.
                return Controller::BuyUnique(shield, SOFT, 2).Then([](const auto&) {}, [](const auto&) {});
              });
        },
        [this] { return Counts({{"boosts", "shield"}}); }},
       "soft 100, shield 0",
       "soft 100, shield 0"},
      {{"a grant paid in money",
        [this] {
          Hold(SOFT, 100);
          Await(Controller::SetShopProductQuantity("skins", "ninja", 1, NONE));
        },
        [=] { return ignoring(Controller::UnlockShopProduct("skins", "ninja", 1, SOFT)); },
        [this] { return Counts({{"skins", "ninja"}}); }},
       "soft 100, ninja 1",
       "soft 150, ninja 1"},
      {{"a multiple unlock",
        [this] {
          Hold(SOFT, 100);
          Await(Controller::SetShopProductQuantity("skins", "ninja", 1, NONE));
        },
        [=] {
          // One reference is granted and the other paid for, so the 2 speed and the 50 soft have
          // to be saved together.
          return ignoring(
              Controller::UnlockMultipleShopProducts({std::make_shared<ShopProductRef>("boosts", "speed", 2),
                                                      std::make_shared<ShopProductRef>("skins", "ninja", 1)},
                                                     SOFT));
        },
        [this] { return Counts({{"boosts", "speed"}, {"skins", "ninja"}}); }},
       "soft 100, speed 0, ninja 1",
       "soft 150, speed 2, ninja 1"},
      {{"the starting pack", [] {}, [=] { return ignoring(Controller::LoadStartingInventory()); },
        [this] {
          // The note is part of the state. Counts saved without it would let a later start apply
          // the pack again, and the note saved without the counts would lose the pack for good.
          return Counts({{"boosts", "speed"}, {"skins", "ninja"}}) +
                 (DataCache::HasDataKey(ShopController::STARTING_INVENTORY_KEY) ? ", noted" : "");
        }},
       "soft 0, speed 0, ninja 0",
       "soft 0, speed 3, ninja 1, noted"}};
  for (const auto& [operation, before, after] : operations) {
    const std::set<std::string> found = StatesAfterStops(operation);
    // A stop before the save finds the first state, a later one the second. The first need not
    // turn up, as the save may precede the earliest stop, but the second has to, or the operation
    // was not saved at all.
    EXPECT_THAT(found, testing::IsSubsetOf({before, after})) << operation.name;
    EXPECT_TRUE(found.contains(after)) << operation.name;
  }
}

}  // namespace
}  // namespace Velkor::Services::MetaGame::Shop
