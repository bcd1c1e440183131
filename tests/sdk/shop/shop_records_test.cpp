/*
 * Checks how the shop's records, from single prices and product references up to whole catalogues,
 * are read from JSON, written back, merged, cloned and sorted. Many tests build a record from a
 * short inline JSON text and compare the exact text it writes, so key order and default values are
 * pinned down too. The larger tests start from the fixture's catalogue, whose categories and
 * products are shared objects, so a change made through one pointer shows in what the catalogue
 * writes. The last two tests use a separate fixture and walk the catalogue that ShopSDK::Init
 * yields, following the references held by packs and chests.
 */
#include "sdk/core/application/application_controller.h"
#include "sdk/shop/chest/open_chest.h"
#include "sdk/shop/chest/user_chest.h"
#include "sdk/shop/money/transaction.h"
#include "tests/sdk/shop/shop_test.h"

namespace Velkor::Services::MetaGame::Shop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class ShopRecords : public ShopTest {
 protected:
  // The category is owned by a shared_ptr before Init runs, because its products keep a weak link
  // back to it. A test that locks product->Category must hold on to the returned pointer for that
  // long.
  static std::shared_ptr<ShopCategory> ReadCategory(std::string_view json) {
    auto category = std::make_shared<ShopCategory>();
    category->Init(Json(json));
    return category;
  }
  static std::vector<std::string> Ids(const RecordList<ShopProduct>& products) {
    std::vector<std::string> ids;
    for (const auto& product : products) ids.push_back(product->ProductId);
    return ids;
  }
  // Takes the ids from the map's keys rather than from the products, so the result follows the
  // map's own iteration order.
  static std::vector<std::string> Ids(const RecordMap<ShopProduct>& products) {
    std::vector<std::string> ids;
    for (const auto& [id, product] : products) ids.push_back(id);
    return ids;
  }
};

TEST_F(ShopRecords, PricesKeepAFreePriceAndTheStoresCurrency) {
  // A coins price of 0 is a real price and is written back, while "false" counts as no price and
  // is dropped. An IAP price without a currency gets "IAP"; one that names EUR keeps it. In the
  // fourth case coins are written ahead of IAP although the input has them the other way round, so
  // the written order does not follow the input.
  const struct {
    const char* json;
    const char* written;
    int coins;
    std::optional<std::string> iapCurrency;
  } cases[] = {
      {R"({"coins": 0})", R"({"coins":0})", 0, std::nullopt},
      {R"({"coins": "false", "soft_currency": 3})", R"({"soft_currency":3})", 0, std::nullopt},
      {"{}", "{}", 0, std::nullopt},
      {R"({"IAP": {"price": 199}, "coins": 7})", R"({"coins":7,"IAP":{"price":199,"currency":"IAP"}})", 7,
       "IAP"},
      {R"({"IAP": {"price": 99, "currency": "EUR"}})", R"({"IAP":{"price":99,"currency":"EUR"}})", 0, "EUR"},
  };
  for (const auto& [json, written, coins, iapCurrency] : cases) {
    const ShopProductPrices prices(Json(json));
    // GetPrice answers 0 both for a free price and for a missing one, so only the written text
    // tells the first case from the third.
    EXPECT_EQ(prices.ToJSON().ToString(), written) << json;
    EXPECT_EQ(prices.GetPrice(CURRENCY::COINS), coins) << json;
    EXPECT_EQ(prices.GetPrice(CURRENCY::NONE), 0) << json;
    EXPECT_EQ(prices.GetIAPCurrency(), iapCurrency) << json;
  }
}

TEST_F(ShopRecords, ReferencesAndGrantsReadBackWhatTheyWrote) {
  // Ids that were never set are left out, but the quantity is written even when it is 0.
  EXPECT_EQ(ShopProductRef(Json("{}")).ToJSON().ToString(), R"({"quantity":0})");
  const ShopProductRef reference("skins", "ninja", 2);
  const OfferedProduct granted(reference, nullptr);
  // The null transaction has to survive the trip through JSON as "no compensation", not come back
  // as an empty one.
  EXPECT_FALSE(OfferedProduct(granted.ToJSON()).HasMoneyCompensation());
  const auto paid = std::make_shared<Money::Transaction>(CURRENCY::COINS, 50, Money::TransactionSource::NONE);
  const OfferedProduct compensated(OfferedProduct(reference, paid).ToJSON());
  // The transaction's own two forms differ, so only its presence survives.
  EXPECT_TRUE(compensated.HasMoneyCompensation());
  EXPECT_EQ(compensated.ProductId, "ninja");
  EXPECT_EQ(compensated.Quantity, 2);

  // The lookup goes through the fixture's catalogue, and the pack category yields the derived type
  // behind a base pointer, hence the cast.
  const auto pack = Await(ShopProductRef(ShopCategory::PACKS, "starter", 1).GetShopProduct());
  ASSERT_TRUE(std::dynamic_pointer_cast<ShopProductPack>(pack));
  EXPECT_EQ(Await(ShopProductRef("skins", "ninja", 1).GetName()), "Ninja");
  EXPECT_EQ(AwaitError(ShopProductRef("skins", "ninja", 1).GetIcon()), "No icon url was found.");
}

TEST_F(ShopRecords, AProductReadAloneWritesItsDefaults) {
  // The null second argument is the category, so no category fields apply and each member falls
  // back to its default.
  const auto product = ShopProduct::Create(Json(R"({"product_id": "p1"})"), nullptr);
  EXPECT_FALSE(product->Released);
  EXPECT_EQ(product->Assets, nullptr);
  // Empty lists and objects such as tags and custom are written, whereas the null assets are left
  // out. With no sku in the input, the product id "p1" stands in for it.
  EXPECT_EQ(product->ToJSON().ToString(),
            R"({"product_id":"p1","level":0,"promotion":0,"prices":{},"quantity":0,"activated":false,)"
            R"("notBuyable":false,"notInChest":false,"released":false,"order":0,"tags":[],"custom":{},)"
            R"("sku":"p1","achievement_ids":[]})");
}

TEST_F(ShopRecords, AProductsAssetsLoadWhatTheyName) {
  Ship("medias/a.b/hat.json", R"([{"brim": 3}])");
  const auto product = ShopProduct::Create(Json(R"({"product_id": "hat", "assets": {"model": {"json":
      "https://a.b/hat.json", "width": 4}, "odd": 3}})"),
                                           nullptr);
  const auto model = product->GetAsset("model");
  ASSERT_TRUE(model);
  EXPECT_EQ(model->AssetId, "model");
  // The file holds an array with one object in it, yet the loaded value answers to "brim"
  // directly, so the single element is unwrapped on the way.
  EXPECT_EQ(Await(model->GetJSON())["brim"].ToInt(), 3);
  EXPECT_EQ(AwaitError(model->GetSprite()), "This asset has not a image.");
  EXPECT_EQ(AwaitError(model->GetAssetBundle()), "This asset is not an AssetBundle.");
  // An asset whose value is not an object (3 here) still gets an entry, an empty one, instead of
  // being dropped.
  EXPECT_EQ(product->GetAsset("odd")->ToJSON().ToString(), "{}");
  EXPECT_EQ(product->ToJSON()["assets"].ToString(),
            R"({"model":{"width":4,"json":"https://a.b/hat.json"},"odd":{}})");
  // Adding under a name already taken is refused and leaves the first asset in place; it has to be
  // removed before the name is free.
  EXPECT_FALSE(product->AddAsset("model", std::make_shared<ShopProductAsset>()));
  EXPECT_TRUE(product->RemoveAsset("model"));
  EXPECT_EQ(product->GetAsset("model"), nullptr);
  EXPECT_EQ(AwaitCode(product->GetIcon()), static_cast<int>(ERROR_STATUS::NETWORK_ERROR));
}

TEST_F(ShopRecords, TheCategoryDecidesTheKindAndTheFieldsOfItsProducts) {
  // "color" and "name" are declared as category fields, so both land in CategoryFields, even
  // though "name" is also an ordinary product member. "content" is not declared and skins are not
  // packs, so it must vanish.
  const auto skins = ReadCategory(R"({"category_id": "skins", "fields": [{"name": "color"}, {"name": "name"}],
      "products": [{"product_id": "red", "color": "red", "name": "Red", "content": []}]})");
  const auto& red = *skins->Products.at("red");
  EXPECT_EQ(red.CategoryFields.ToString(), R"({"color":"red","name":"Red"})");
  EXPECT_EQ(red.ToJSON()["color"].ToText(), "red");
  EXPECT_EQ(red.CategoryId, "skins");
  EXPECT_EQ(red.Category.lock(), skins);
  EXPECT_FALSE(red.ToJSON().Has("content"));

  // The category id alone turns these products into packs. The stray 3 in the content becomes an
  // empty reference rather than being skipped, so the entries keep their positions.
  const auto packs = ReadCategory(R"({"category_id": "product_packs", "products": [{"product_id": "starter",
      "content": [{"category_id": "skins", "product_id": "red", "quantity": 1}, 3]}]})");
  const auto starter = std::dynamic_pointer_cast<ShopProductPack>(packs->Products.at("starter"));
  ASSERT_TRUE(starter);
  ASSERT_EQ(starter->Content->size(), 2u);
  EXPECT_EQ(starter->Content->at(0)->ProductId, "red");
  EXPECT_EQ(starter->Content->at(1)->ToJSON().ToString(), R"({"quantity":0})");
  // Clone must copy the derived type, not just the ShopProduct part, and the copy stays linked to
  // the same category.
  const auto clone = std::dynamic_pointer_cast<ShopProductPack>(starter->Clone());
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->Content->size(), 2u);
  EXPECT_EQ(clone->Category.lock(), packs);
}

TEST_F(ShopRecords, PacksAndChestsReadTheirListsAsEmptyWhenMissingAndAsNoneWhenMisshapen) {
  // How many the list holds, or -1 for none.
  const auto sizes = [](const char* extra) {
    // The doubled braces are literal ones for fmt, and extra is placed inside the object, so it
    // has to start with a comma. For example, `, "content": "x"` gives {"product_id": "p",
    // "content": "x"}. Both kinds read the same text: the pack looks at content, the chest at
    // probabilities.
    const JSONObject json = Json(fmt::format(R"({{"product_id": "p"{}}})", extra));
    const auto pack = ShopProduct::Create<ShopProductPack>(json, nullptr);
    const auto chest = ShopProduct::Create<Chest::ChestProduct>(json, nullptr);
    const auto size = [](const auto& list) { return list ? static_cast<int>(list->size()) : -1; };
    return std::pair(size(pack->Content), size(chest->ChestElements));
  };
  EXPECT_EQ(sizes(""), std::pair(0, 0));
  EXPECT_EQ(sizes(R"(, "content": [{}, {}], "probabilities": [{}])"), std::pair(2, 1));
  // A value of the wrong type leaves a null pointer, not an empty list, so code that walks Content
  // or ChestElements has to test the pointer first.
  EXPECT_EQ(sizes(R"(, "content": "x", "probabilities": {})"), std::pair(-1, -1));
}

TEST_F(ShopRecords, CategoriesReadEveryFormTheyCanBeSentIn) {
  EXPECT_TRUE(ReadCategory(R"({"category_id": "skins"})")->IsComplete);
  // The products value is a number here; the category is still read, without any products.
  EXPECT_FALSE(ReadCategory(R"({"category_id": "skins", "is_complete": false, "products": 3})")->IsComplete);
  // A buyable of 0 does not count as false; the literal false on the next line does.
  EXPECT_TRUE(ReadCategory(R"({"category_id": "skins", "buyable": 0})")->Buyable);
  EXPECT_FALSE(ReadCategory(R"({"category_id": "skins", "buyable": false})")->Buyable);
  // A field that is no object, or of a letter that names no type, is a text field.
  const auto fields = ReadCategory(
      R"({"category_id": "skins", "fields": [3, {"name": "size", "type": "N"}, {"name": "x", "type": "Q"}]})");
  EXPECT_EQ(Tools::Extensions::JSONExtensions::ConvertIntoJSONArray(fields->Fields).ToString(),
            R"([{"type":"S"},{"name":"size","type":"N"},{"name":"x","type":"S"}])");

  // Without a category_id of its own, the category takes its id and its buyable flag from the
  // category nested in a product. The id "a" comes twice: the later product wins, so the map holds
  // two entries and the name is "Later".
  const auto bare = ReadCategory(R"({"products": [{"product_id": "a", "category": {"category_id": "skins",
      "buyable": true}}, {"product_id": "b"}, {"product_id": "a", "name": "Later"}]})");
  EXPECT_EQ(bare->CategoryId, "skins");
  EXPECT_TRUE(bare->Buyable && bare->IsComplete);
  EXPECT_THAT(Ids(bare->Products), ElementsAre("a", "b"));
  EXPECT_EQ(bare->Products.at("a")->Name, "Later");

  // With no id at the top or in the nested category there is nothing to file the products under,
  // so none are kept and one error is logged. The count of 1 also shows that the reads above
  // logged no such error.
  const auto nameless = ReadCategory(R"({"products": [{"product_id": "a", "category": {"buyable": true}}]})");
  EXPECT_TRUE(nameless->Products.empty());
  EXPECT_EQ(CountLogged("Failed to parse the category json"), 1);
}

TEST_F(ShopRecords, ProductsSortByLevelNameThenByOrderAsANumber) {
  const auto skins = Catalogue()->Catalogue.at("skins");
  EXPECT_THAT(Ids(skins->GetOrderedProducts()),
              ElementsAre("dragon", "clown", "pirate", "knight", "robot", "ninja", "phantom", "runner"));
  // The sort key is category, level name, order and product id. The order is written as a small
  // fraction, so within GOLD clown's 0 comes ahead of ninja's 0.0022.
  EXPECT_EQ(skins->Products.at("ninja")->CategoryLevelOrderProductId(), "skins_GOLD_0.0022_ninja");
  EXPECT_EQ(skins->Products.at("clown")->CategoryLevelOrderProductId(), "skins_GOLD_0_clown");
  // With empty arguments the page index leaves the order out of the key.
  EXPECT_EQ(skins->Products.at("ninja")->GetPageIndex({}), "skins_GOLD_ninja");
}

TEST_F(ShopRecords, MergesKeepThePlayersDataOnlyWhenAsked) {
  const auto skins = ReadCategory(R"({"category_id": "skins", "name": "Skins", "fields": [{"name": "color"}],
      "products": [{"product_id": "red", "name": "Red", "quantity": 1, "activated": true}]})");
  const auto update = ReadCategory(R"({"category_id": "skins", "fields": [],
      "products": [{"product_id": "red", "order": 4}, {"product_id": "blue"}]})");
  // Passing true keeps the player's Quantity and Activated, but the other product members are
  // overwritten even by defaults: the update has no name for red, so "Red" becomes "". The
  // category differs: its missing name leaves "Skins" alone, while the empty field list does
  // replace the old one.
  skins->Update(*update, true);
  const auto red = skins->Products.at("red");
  EXPECT_EQ(red->Quantity, 1);
  EXPECT_TRUE(red->Activated);
  EXPECT_EQ(red->Name, "");
  EXPECT_EQ(red->Order, 4);
  EXPECT_EQ(skins->Name, "Skins");
  EXPECT_TRUE(skins->Fields.empty());
  // A product new to the category is taken over as the same object, not copied, so both categories
  // now share it.
  EXPECT_EQ(skins->Products.at("blue"), update->Products.at("blue"));

  // Without the flag the player's data is overwritten too. The pointer taken earlier sees the
  // change, so Update alters existing products in place instead of swapping them.
  skins->Update(*update);
  EXPECT_EQ(red->Quantity, 0);
  EXPECT_FALSE(red->Activated);
}

TEST_F(ShopRecords, CataloguesReadBothFormsAndWriteTheStoredOne) {
  // An empty array in place of a category is skipped and noted in SkippedEmptyCategories, but does
  // not make the catalogue incomplete.
  ShopCatalogue mixed(Json(R"({"skins": [], "hats": {"category_id": "hats", "products": []}})"));
  EXPECT_TRUE(mixed.SkippedEmptyCategories);
  EXPECT_FALSE(mixed.Catalogue.contains("skins"));
  EXPECT_TRUE(mixed.IsComplete);

  // A string in place of a category, by contrast, is an error: it is logged once and marks the
  // catalogue incomplete.
  ShopCatalogue misformatted(Json(R"({"skins": "x"})"));
  EXPECT_EQ(CountLogged("Catalogue data is misformatted"), 1);
  EXPECT_FALSE(misformatted.IsComplete);
  EXPECT_EQ(misformatted.ToJSON().ToString(), "{}");

  // The same catalogue in the backend's form and in the stored form must come out as identical
  // text, and reading that text again must change nothing.
  const auto fromBackend = std::make_shared<ShopCatalogue>();
  fromBackend->Init(BackendCatalogue());
  const auto stored = std::make_shared<ShopCatalogue>();
  stored->Init(Json(kCatalogue));
  EXPECT_TRUE(fromBackend->IsComplete);
  EXPECT_EQ(fromBackend->ToJSON().ToString(), stored->ToJSON().ToString());
  const auto reread = std::make_shared<ShopCatalogue>();
  reread->Init(fromBackend->ToJSON());
  EXPECT_EQ(reread->ToJSON().ToString(), stored->ToJSON().ToString());

  const auto extra = std::make_shared<ShopCatalogue>();
  extra->Init(Json(R"({"hats": {"category_id": "hats"}})"));
  // Update adds the new category as the same object and keeps those that the update does not
  // mention, such as chests.
  stored->Update(*extra);
  EXPECT_EQ(stored->Catalogue.at("hats"), extra->Catalogue.at("hats"));
  EXPECT_TRUE(stored->Catalogue.contains("chests"));
}

TEST_F(ShopRecords, ACatalogueIsWrittenAsItsJSONHoweverItChanged) {
  const auto catalogue = Catalogue();
  const auto skins = catalogue->Catalogue.at("skins");
  const auto ninja = skins->Products.at("ninja");
  const auto starter = std::dynamic_pointer_cast<ShopProductPack>(
      catalogue->Catalogue.at("product_packs")->Products.at("starter"));
  const auto wooden = std::dynamic_pointer_cast<Chest::ChestProduct>(
      catalogue->Catalogue.at("chests")->Products.at("wooden"));
  const auto asset = std::make_shared<ShopProductAsset>();
  // The changes run in turn on one catalogue and pile up, so their order matters: the asset's
  // width is set only after the asset has been added to ninja. The empty first entry checks the
  // untouched catalogue.
  const std::function<void()> changes[] = {
      [] {},
      [&] { ninja->Quantity = 2; },
      [&] { ninja->Activated = true; },
      [&] { ninja->Name = "Shadow \"quoted\""; },
      [&] { ninja->CustomData.Set("seen", true); },
      [&] { ninja->CategoryFields.Set("color", "blue"); },
      [&] { ninja->Prices->Prices.erase(CURRENCY::COINS); },
      [&] { ninja->AddAsset("model", asset); },
      [&] { asset->Width = 3; },
      [&] { ninja->Tags.push_back("new"); },
      [&] { ninja->AchievementIds.push_back("first_win"); },
      [&] { skins->Name = "Outfits"; },
      [&] { skins->IsComplete = false; },
      [&] { starter->Content->push_back(std::make_shared<ShopProductRef>("trails", "smoke", 1)); },
      [&] { wooden->ActivationTime = 5; },
      [&] {
        // This update does not ask to keep the player's data, so it resets what earlier entries
        // set on ninja as well as adding zombie.
        skins->Update(*ReadCategory(R"({"category_id": "skins", "products": [{"product_id": "ninja",
                              "order": 3}, {"product_id": "zombie"}]})"));
      },
      [&] { catalogue->Catalogue.Set("nameless", std::make_shared<ShopCategory>()); },
  };
  // AppendCompactJSON and ToJSON().ToString() must agree after each change. Writing every round,
  // not just at the end, exposes text kept from an earlier round; the index in the message names
  // the entry at fault.
  for (std::size_t change = 0; change < std::size(changes); ++change) {
    changes[change]();
    std::string written;
    catalogue->AppendCompactJSON(written);
    EXPECT_EQ(written, catalogue->ToJSON().ToString()) << "change " << change;
  }
  catalogue->Save(false);
  EXPECT_EQ(Stored().ToString(), catalogue->ToJSON().ToString());
}

TEST_F(ShopRecords, ChestsReadTheirDrawsAndPriceTheirWait) {
  const auto catalogue = Catalogue();
  const auto chest = std::dynamic_pointer_cast<Chest::ChestProduct>(
      catalogue->Catalogue.at("chests")->Products.at("wooden"));
  ASSERT_TRUE(chest && chest->ChestElements);
  ASSERT_EQ(chest->ChestElements->size(), 2u);
  EXPECT_THAT(chest->ChestElements->at(0)->LevelProbabilities, ElementsAre(5, 1, 0, 0));
  EXPECT_EQ(chest->ChestElements->at(0)->Items.at(1)->Quantity, 2);
  // The list of level weights is as long as the JSON makes it: the fixture's draw has four, this
  // one five.
  Chest::ChestElement five;
  five.Init(Json(R"({"level": [1, 2, 3, 4, 5]})"));
  EXPECT_EQ(five.LevelProbabilities.size(), 5u);

  // The chest's JSON carries no ownership id, so each UserChest read from it makes its own. The 36
  // characters are the length of a UUID in text form.
  const auto owned = ShopProduct::Create<Chest::UserChest>(chest->ToJSON(), chest->Category.lock());
  const auto again = ShopProduct::Create<Chest::UserChest>(chest->ToJSON(), chest->Category.lock());
  EXPECT_EQ(owned->UserCategoryProductOwnerShipId.size(), 36u);
  EXPECT_NE(owned->UserCategoryProductOwnerShipId, again->UserCategoryProductOwnerShipId);
  const JSONObject written = owned->ToJSON();
  // Set can be called on a const JSONObject: the const covers the handle, not the contents.
  written.Set("products", JSONArray::Of({Json(R"({"product_id": "x"})")}));
  const auto kept = ShopProduct::Create<Chest::UserChest>(written, nullptr);
  // An id already present in the JSON is kept, so a stored chest remains the same chest. Its
  // products are read as well, but are not written out again.
  EXPECT_EQ(kept->UserCategoryProductOwnerShipId, owned->UserCategoryProductOwnerShipId);
  ASSERT_TRUE(kept->Products);
  EXPECT_FALSE(kept->ToJSON().Has("products"));

  const auto app = Await(ApplicationController::GetSelectedApplication());
  EXPECT_EQ(owned->GetNbCurrencyToOpen(*app), 6);
  // Passing -1 starts the wait at the current time, as the remaining time below shows.
  owned->SetActivatedAt(-1);
  EXPECT_TRUE(owned->IsActivated());
  // Advance takes seconds. Moving on by 2,365.433 s leaves 1,234,567 ms of the one-hour wait, give
  // or take the rounding that the tolerance of 2 allows for. The prices fit one unit per 600,000
  // ms, rounded up: a full hour gives 6, and 1,234,567 / 600,000 = 2.06 gives 3.
  host().Advance((3'600'000 - 1'234'567) / 1000.0);
  EXPECT_NEAR(owned->GetTimeRemaining(), 1'234'567, 2);
  EXPECT_EQ(owned->GetNbCurrencyToAccelerate(*app), 3);
  // This goes well past the end of the wait; the remaining time stops at 0 instead of turning
  // negative.
  host().Advance(2000);
  EXPECT_EQ(owned->GetTimeRemaining(), 0);
  EXPECT_TRUE(owned->IsActivationTimeOver());
  // Empties the chest settings of the application object that is passed in below, so the price per
  // unit of time can no longer be found.
  app->ModulesConfig.Set("chests", Json("{}"));
  EXPECT_THROW(
      {
        try {
          // The inner try checks the message and then rethrows, so that EXPECT_THROW can still
          // check the type.
          owned->GetNbCurrencyToOpen(*app);
        } catch (const std::runtime_error& error) {
          EXPECT_THAT(error.what(), HasSubstr("timePerCurrency"));
          throw;
        }
      },
      std::runtime_error);

  const auto opened = Chest::OpenChest::Create(
      *chest, {std::make_shared<OfferedProduct>(ShopProductRef("boosts", "speed", 2), nullptr)});
  EXPECT_EQ(opened->ProductId, "wooden");
  const auto reread = ShopProduct::Create<Chest::OpenChest>(opened->ToJSON(), nullptr);
  // The product id does not survive the round trip, while the drawn content does.
  EXPECT_EQ(reread->ProductId, "");
  ASSERT_EQ(reread->Content.size(), 1u);
  EXPECT_EQ(reread->Content[0]->ProductId, "speed");
}

/// The package as it ships, without the fixture.
class ShippedShop : public BackendTest {};

TEST_F(ShippedShop, TheSampleCatalogueIsWholeAndItsStarterPackNamesWhatItHolds) {
  const auto catalogue = Await(ShopSDK::Init());
  EXPECT_TRUE(catalogue->IsComplete);
  EXPECT_EQ(CountLogged("misformatted"), 0);
  for (const char* id : {"character_outfits", "character_shapes", "flag_icons", "product_packs", "chests"}) {
    EXPECT_TRUE(catalogue->Catalogue.contains(id)) << id;
  }
  const auto app = Await(ApplicationController::GetSelectedApplication());
  // The starter pack's id comes from the application's settings, so this also catches settings
  // that name a pack the catalogue lacks.
  const std::string starter = app->ModulesConfig.at("shop")["starting_inventory"].ToText();
  const auto pack = Await(ShopSDK::GetProduct<ShopProductPack>(ShopCategory::PACKS, starter));
  ASSERT_TRUE(pack && pack->Content && !pack->Content->empty());
  for (const auto& reference : *pack->Content) {
    EXPECT_TRUE(Await(reference->GetShopProduct())) << reference->ToString();
  }
  for (const auto& [id, product] : catalogue->Catalogue.at("chests")->Products) {
    const auto chest = std::dynamic_pointer_cast<Chest::ChestProduct>(product);
    ASSERT_TRUE(chest && chest->ChestElements) << id;
    for (const auto& draw : *chest->ChestElements) {
      // Only the category of each item is checked here; the next test looks for products at the
      // levels that can be drawn.
      for (const auto& item : draw->Items) EXPECT_TRUE(catalogue->Catalogue.contains(item->CategoryId)) << id;
    }
  }
}

TEST_F(ShippedShop, EveryDrawOfTheChestsReachesAProductAtEachLevelThatItWeighs) {
  const auto catalogue = Await(ShopSDK::Init());
  const auto& chests = catalogue->Catalogue.at("chests")->Products;
  EXPECT_GE(chests.size(), 2u);
  bool waitsAnHourAndAHalf = false;
  for (const auto& [id, product] : chests) {
    const auto chest = std::dynamic_pointer_cast<Chest::ChestProduct>(product);
    // 90 * 60 * 1000 is 5,400,000 ms. The |= means one such chest among them is enough.
    waitsAnHourAndAHalf |= chest->ActivationTime == 90 * 60 * 1000;
    for (const auto& draw : *chest->ChestElements) {
      for (const auto& item : draw->Items) {
        const auto category = catalogue->Catalogue.at(item->CategoryId);
        for (std::size_t level = 0; level < draw->LevelProbabilities.size(); ++level) {
          // A weight of 0 means the level is not drawn, so it may be empty. With weights 5, 1, 0,
          // 0 only levels 0 and 1 need a product.
          if (draw->LevelProbabilities[level] <= 0) continue;
          EXPECT_FALSE(category->ExtractLevel(static_cast<ShopProduct::LEVELS>(level)).empty())
              << id << " draws " << item->CategoryId << " at level " << level;
        }
      }
    }
  }
  EXPECT_TRUE(waitsAnHourAndAHalf);
}

}  // namespace
}  // namespace Velkor::Services::MetaGame::Shop
