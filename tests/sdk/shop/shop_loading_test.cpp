/*
 * Checks where a shop read gets its data (the player's stored copy, the shipped file or a prepared
 * backend reply) and what one source may change in another. A typical case seeds a source with
 * Ship or AnswerData, reads through ShopSDK, then calls Restart and reads again, which tells what
 * was saved from what was only in memory. Offline cases expect an empty request list; online ones
 * look at the requests sent. Players and administrators have separate catalogues under separate
 * cache keys. The order of Ship, Restart, Reset and GoOnline within a case decides which source
 * answers, so these steps can't be moved freely.
 */
#include "foundation/cache/data_cache.h"
#include "tests/sdk/shop/shop_test.h"

namespace Velkor::Services::MetaGame::Shop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ShopLoading : public ShopTest {
 protected:
  // Route("/shop/x") gives "/stage/frelto/shop/x", the form used for prepared replies and recorded
  // targets. The Sent helper is given the bare route instead.
  static std::string Route(const std::string& route) { return "/stage/frelto" + route; }
  // Keeps the map's own iteration order, so an ElementsAre on the result checks order as well as
  // membership. Expected lists such as ninja, pirate, robot, clown are not alphabetical, so a
  // RecordMap that sorted its keys would fail them.
  static std::vector<std::string> Ids(const RecordMap<ShopProduct>& products) {
    std::vector<std::string> ids;
    for (const auto& [id, product] : products) ids.push_back(id);
    return ids;
  }
};

TEST_F(ShopLoading, TheFileAnswersFirstAndTheStoredCatalogueKeepsThePlayersChanges) {
  // Two reads before the file has come share one catalogue, so neither loses what the other changes.
  const auto first = ShopSDK::GetCatalogue();
  const auto second = ShopSDK::GetCatalogue();
  // This compares pointers: both reads must yield the same object, not two with equal content.
  EXPECT_EQ(Await(first), Await(second));
  const auto ninja = Product("skins", "ninja");
  EXPECT_EQ(ninja, Await(first)->Catalogue.at("skins")->Products.at("ninja"));
  EXPECT_EQ(Product("skins", "ninja"), ninja);
  ninja->Quantity = 1;
  // The argument picks the store: false is the player's, true the administrators'.
  Await(first)->Save(false);

  Restart();
  // The shipped file now has no category in it, so the ninja count of 1 can only come from the
  // stored copy.
  Ship(ShopCatalogue::FILE_PATH, "[{}]");
  EXPECT_EQ(Product("skins", "ninja")->Quantity, 1);
  EXPECT_TRUE(Product("skins", "runner")->Activated);
  // Products are stored as an array in catalogue order; runner is at index 0 and ninja at index 1.
  EXPECT_EQ(Stored()["skins"]["products"][1]["quantity"].ToInt(), 1);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(ShopLoading, InitMergesTheInstalledFileAndKeepsThePlayersCounts) {
  Product("skins", "ninja")->Quantity = 1;
  Catalogue()->Save(false);
  Restart();
  const JSONObject installed = Json(kCatalogue);
  // The JSON values act as handles on shared data: a change made through skins shows up when
  // installed is printed below, although both are const. A deep copy here would ship the old
  // products.
  const JSONArray skins = installed["skins"]["products"].AsArray();
  skins[1].Set("name", "Shadow");
  skins.Add(Json(R"({"category_id": "skins", "product_id": "zombie", "level": 2})"));
  // The cap has no category_id of its own, so the "hats" expected after the merge must come from
  // the category around it.
  installed.Set("hats", Json(R"({"category_id": "hats", "products": [{"product_id": "cap"}]})"));
  Ship(ShopCatalogue::FILE_PATH, "[" + installed.ToString() + "]");

  Await(ShopSDK::Init());
  // Save is not called after Init, so the new name, product and category survive this restart only
  // if Init stored the merged catalogue itself.
  Restart();
  const auto ninja = Product("skins", "ninja");
  // The merge splits a product by field: the count stays the player's, while the name is taken
  // from the file.
  EXPECT_EQ(ninja->Quantity, 1);
  EXPECT_EQ(ninja->Name, "Shadow");
  EXPECT_EQ(Product("skins", "zombie")->Level, LEVELS::EPIC);
  EXPECT_EQ(Product("hats", "cap")->CategoryId, "hats");
  EXPECT_TRUE(Product("skins", "runner")->Activated);
}

TEST_F(ShopLoading, AFileWithoutACatalogueRejectsAndLeavesTheStoreAlone) {
  // The four contents fail at different depths: an object instead of an array, an empty array, an
  // array whose entry is no object, and text that does not parse.
  for (const char* file : {"{}", "[]", "[3]", "not json"}) {
    Restart();
    Ship(ShopCatalogue::FILE_PATH, file);
    EXPECT_EQ(AwaitError(ShopSDK::GetCatalogue()), "No shop catalogue was found") << file;
    EXPECT_EQ(AwaitError(ShopSDK::GetProduct("skins", "ninja")), "No shop catalogue was found") << file;
    // A failed load must not write an empty catalogue, which later reads would take for the
    // player's own.
    EXPECT_FALSE(DataCache::HasDataKey(ShopCatalogue::CACHE_KEY)) << file;
  }

  // The second half needs a good stored copy first, so a usable file is shipped before the broken
  // ones.
  Ship(ShopCatalogue::FILE_PATH, "[" + std::string(kCatalogue) + "]");
  Restart();
  Product("skins", "ninja")->Quantity = 1;
  Catalogue()->Save(false);
  const std::string stored = Stored().ToString();
  for (const char* file : {"{}", "[]", "not json"}) {
    Ship(ShopCatalogue::FILE_PATH, file);
    // AwaitError gives "(resolved)" for a promise that did not reject, so this asks for a
    // rejection with whatever message.
    EXPECT_THAT(AwaitError(ShopSDK::Init()), testing::Not("(resolved)")) << file;
    EXPECT_EQ(Stored().ToString(), stored) << file;
  }
  Restart();
  // The file shipped last is "not json", so this count is read from the stored copy that the
  // failed merges left alone.
  EXPECT_EQ(Product("skins", "ninja")->Quantity, 1);
}

TEST_F(ShopLoading, OfflineWhatTheCatalogueLacksIsRefusedAndNothingIsSent) {
  // A reply is prepared for any route, so the refusals below can't be put down to a missing
  // answer.
  AnswerData("*", "{}");
  EXPECT_EQ(AwaitError(ShopSDK::GetProduct("skins", "zombie")), "OFFLINE SELECTED");
  // One unknown id leaves its category as complete as it was.
  EXPECT_TRUE(Category("skins")->IsComplete);
  EXPECT_EQ(AwaitError(ShopSDK::GetCategory("hats")), "OFFLINE SELECTED");
  EXPECT_EQ(AwaitError(ShopSDK::GetCategoryTag("hats", "run")), "OFFLINE SELECTED");
  // The ninja exists but is no ShopProductPack: asking for the wrong type rejects instead of
  // giving null.
  EXPECT_THAT(AwaitError(ShopSDK::GetProduct<ShopProductPack>("skins", "ninja")), HasSubstr("another kind"));
  // The local read is the exception among these: a missing category resolves to null, without a
  // rejection.
  EXPECT_EQ(Await(ShopSDK::GetLocalCategory("hats")), nullptr);
  EXPECT_FALSE(Catalogue()->Catalogue.contains("hats"));

  EXPECT_THAT(Ids(Await(ShopSDK::GetCategoryLevel("skins", LEVELS::GOLD))),
              ElementsAre("ninja", "pirate", "robot", "clown", "knight"));
  EXPECT_THAT(Ids(Await(ShopSDK::GetCategoryTag("boosts", "start"))), ElementsAre("speed"));
  // Groups the category's products by tag. A product with two tags is in both groups: speed is
  // found under "start" above and under "run" here.
  const auto groups = Await(ShopSDK::GetCategoryByTag("boosts"));
  EXPECT_THAT(Ids(groups.at("run")), ElementsAre("speed", "shield"));
  EXPECT_EQ(Await(ShopSDK::GetCategories()).size(), 6u);
  EXPECT_EQ(AwaitError(ShopSDK::GetCategoryLevel("hats", LEVELS::GOLD)), "OFFLINE SELECTED");
  // A request might be sent some frames after the call, so frames are run before the list is
  // checked.
  RunFrames(5);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(ShopLoading, AProductReadWithoutItsCategoryJoinsThePlayersCatalogue) {
  const auto sent = ShopProduct::Create(Json(R"({"category_id": "hats", "product_id": "cap",
      "category": {"buyable": true, "fields": [{"name": "color"}]}, "color": "blue"})"),
                                        nullptr);
  // The category link is set some time after Create has returned, so the checks below have to wait
  // for it.
  WaitUntil([&] { return sent->Category.lock() != nullptr; });
  // The category declares a field "color", and the product's value for it ends up in
  // CategoryFields.
  EXPECT_EQ(sent->CategoryFields.ToString(), R"({"color":"blue"})");
  const auto hats = Await(ShopSDK::GetLocalCategory("hats"));
  // The catalogue holds the very object that Create returned, so a change made through either is
  // seen by both.
  EXPECT_EQ(hats->Products.at("cap"), sent);
  EXPECT_TRUE(hats->Buyable);

  // Nor does a category that names another one take that one's place when saved.
  const auto glove = ShopProduct::Create(Json(R"({"category_id": "gloves", "product_id": "red",
      "category": {"category_id": "skins", "name": "Gloves"}})"),
                                         nullptr);
  // The product says "gloves" while its nested category says "skins"; the product's own
  // category_id decides where it goes.
  WaitUntil([&] { return glove->Category.lock() != nullptr; });

  // Save is not called in this case, so joining the catalogue must have stored both categories.
  Restart();
  // The category was made without an id of its own, and is saved under the one asked for.
  EXPECT_EQ(Await(ShopSDK::GetLocalCategory("hats"))->Products.at("cap")->CategoryId, "hats");
  EXPECT_EQ(Await(ShopSDK::GetLocalCategory("gloves"))->Products.at("red"), Product("gloves", "red"));
  // Had the nested id been used, skins would now be named "Gloves" and could have lost its
  // products.
  EXPECT_EQ(Category("skins")->Name, "Skins");
  EXPECT_EQ(Product("skins", "runner")->Quantity, 1);
}

TEST_F(ShopLoading, ACatalogueWithEmptyCategoriesIsWholeOnlyOnceTheBackendHasSentThem) {
  const JSONObject sent = BackendCatalogue();
  // This form maps a category id to an array of products, so an empty array names a category but
  // tells nothing else about it.
  sent.Set("hats", JSONArray());
  Ship(ShopCatalogue::FILE_PATH, "[" + sent.ToString() + "]");
  Restart();
  EXPECT_EQ(AwaitError(ShopSDK::GetCatalogue()), "OFFLINE SELECTED");
  // With the third argument true, the catalogue refused above is handed over even offline, and its
  // flag tells that empty categories were left out.
  EXPECT_TRUE(Await(ShopSDK::GetCatalogue(false, false, true))->SkippedEmptyCategories);
  RunFrames(5);
  EXPECT_TRUE(server.requests().empty());

  // The stored form does not say that categories were skipped, so the backend is asked on a first read.
  ShopSDK::Reset();
  GoOnline();
  AnswerData(Route("/shop/category/get/all"), R"({"categories": [{"category_id": "hats", "name": "Hats"},
      {"name": "nameless"}]})");
  const auto catalogue = Await(ShopSDK::GetCatalogue());
  EXPECT_FALSE(catalogue->SkippedEmptyCategories);
  EXPECT_TRUE(catalogue->IsComplete);
  EXPECT_EQ(catalogue->Catalogue.at("hats")->Name, "Hats");
  // The fixture's 6 categories plus hats make 7; the "nameless" entry has no category_id and adds
  // none.
  EXPECT_EQ(catalogue->Catalogue.size(), 7u);
  EXPECT_EQ(Stored()["hats"]["name"].ToText(), "Hats");
  EXPECT_THAT(targets(), testing::Contains(Route("/shop/category/get/all")));
}

TEST_F(ShopLoading, OnlineTheBackendsCatalogueIsTakenWhenNothingIsHereAndThenStays) {
  // An empty array offers no catalogue, so the read has to go on to the backend.
  Ship(ShopCatalogue::FILE_PATH, "[]");
  GoOnline();
  AnswerData(Route("/shop/product/get/all/ownership"),
             JSONObject{{"products", BackendCatalogue()}}.ToString());
  const auto catalogue = Catalogue();
  EXPECT_TRUE(catalogue->IsComplete);
  EXPECT_EQ(catalogue->Catalogue.at("skins")->Products.size(), 8u);
  EXPECT_TRUE(Product("skins", "runner")->Activated);
  EXPECT_EQ(LastSent(Route("/shop/product/get/all/ownership")).method, "POST");

  // The player's valid copy answers, forced or not.
  EXPECT_EQ(Await(ShopSDK::SyncCatalogue()), catalogue);
  Restart(Players::Online);
  EXPECT_EQ(Product("skins", "ninja")->Name, "Ninja");
  RunFrames(5);
  // One request in all: neither the SyncCatalogue call nor the read after the restart asked again.
  EXPECT_EQ(std::ranges::count(targets(), Route("/shop/product/get/all/ownership")), 1);
}

TEST_F(ShopLoading, OnlineARefusedOrMisshapenReplyChangesNothing) {
  GoOnline();
  // The comma operator loads the catalogue before the stored text is taken, so there is something
  // to compare with at the end.
  const std::string stored = (Catalogue(), Stored().ToString());
  // A reply without the product, or with one that has no id, is no product, and one of another shape an
  // error.
  for (const auto& [reply, outcome] :
       {std::pair{R"({"products": {}})", "(resolved)"},
        {R"({"product": {"category_id": "skins", "name": "no id"}})", "(resolved)"},
        {R"({"product": 3})", "The backend's \"product\" is of the wrong kind"},
        {"[]", "The backend's reply has no data"}}) {
    AnswerData(Route("/shop/product/get/one"), reply);
    const auto asked = ShopSDK::GetProduct("skins", "ghost");
    EXPECT_EQ(AwaitError(asked), outcome) << reply;
    // If the promise resolved, its value must be null. Testing resolved() first keeps value() from
    // being read on a rejected promise.
    EXPECT_FALSE(asked.resolved() && asked.value());
  }
  AnswerError(Route("/shop/product/get/category"), 607);
  EXPECT_EQ(AwaitCode(ShopSDK::GetCategory("hats")), 607);
  EXPECT_EQ(AwaitCode(ShopSDK::GetCategoryLevel("hats", LEVELS::GOLD)), 0);
  EXPECT_TRUE(Category("skins")->IsComplete);
  // A product without an id must not be filed under the empty key.
  EXPECT_FALSE(Category("skins")->Products.contains(""));
  EXPECT_EQ(Stored().ToString(), stored);
}

TEST_F(ShopLoading, OnlineWhatIsMissingIsAskedForAndMergedIntoTheCatalogue) {
  GoOnline();
  // Asked for one of its products, the category is known to be incomplete and is asked for too.
  AnswerData(Route("/shop/product/get/category"),
             JSONObject{{"products", BackendCatalogue()["skins"]}}.ToString());
  AnswerData(Route("/shop/product/get/one"), R"({"product": {"category_id": "skins", "product_id": "zombie",
      "level": 2, "name": "Zombie", "quantity": 1, "color": "green"}})");
  const auto zombie = Product("skins", "zombie");
  ASSERT_TRUE(zombie);
  EXPECT_EQ(Category("skins")->Products.at("zombie"), zombie);
  EXPECT_EQ(zombie->Quantity, 1);
  const auto asked = LastSent(Route("/shop/product/get/one"));
  EXPECT_EQ(asked.field("category_id").value, "skins");
  EXPECT_EQ(asked.field("product_id").value, "zombie");
  // Skins starts with 8 products at indexes 0 to 7, so the merged zombie is appended at index 8.
  EXPECT_EQ(Stored()["skins"]["products"][8]["product_id"].ToText(), "zombie");
  EXPECT_TRUE(Category("skins")->IsComplete);

  // The products come here inside an object with its category_id, while the earlier reply had a
  // bare array; both shapes are accepted.
  AnswerData(Route("/shop/product/get/category"),
             R"({"category_id": "hats", "products": [{"category_id": "hats", "product_id": "cap"}]})");
  const auto hats = Category("hats");
  EXPECT_THAT(Ids(hats->Products), ElementsAre("cap"));
  EXPECT_EQ(LastSent(Route("/shop/product/get/category")).field("category_id").value, "hats");
  EXPECT_EQ(Await(ShopSDK::GetCategory("hats")), hats);

  // A reply without the product is no product, and the category stays complete.
  AnswerData(Route("/shop/product/get/one"), R"({"product": {"name": "no id"}})");
  EXPECT_EQ(Product("skins", "ghost"), nullptr);
  AnswerError(Route("/shop/product/get/one"), 302);
  EXPECT_EQ(AwaitCode(ShopSDK::GetProduct("skins", "ghost")), 302);
  EXPECT_TRUE(Category("skins")->IsComplete);
  EXPECT_FALSE(Category("skins")->Products.contains("ghost"));

  // A reply that holds another product than the one asked for is none of it, wherever it belongs, and
  // proves nothing of the asked category, which the backend could not send again now.
  AnswerError(Route("/shop/product/get/category"), 500);
  // The first reply has the right category but the wrong product, the second the right product id
  // in the wrong category.
  for (const char* other : {R"({"category_id": "skins", "product_id": "zombie", "name": "Zombie 2"})",
                            R"({"category_id": "hats", "product_id": "ghost"})"}) {
    AnswerData(Route("/shop/product/get/one"), JSONObject{{"product", Json(other)}}.ToString());
    EXPECT_EQ(Product("skins", "ghost"), nullptr) << other;
    EXPECT_FALSE(Category("skins")->Products.contains("ghost")) << other;
    EXPECT_TRUE(Category("skins")->IsComplete) << other;
  }
  // The reply was no answer for ghost, yet its zombie was merged into the object already held, so
  // the old pointer shows the new name.
  EXPECT_EQ(zombie->Name, "Zombie 2");

  AnswerData(
      Route("/shop/product/get/category/level"),
      R"({"category_id": "gloves", "products": [{"category_id": "gloves", "product_id": "red", "level": 1},
                 {"category_id": "gloves", "product_id": "blue"}]})");
  // Blue is sent without a level and so is not GOLD, but it is kept and turns up in the full
  // category below.
  EXPECT_THAT(Ids(Await(ShopSDK::GetCategoryLevel("gloves", LEVELS::GOLD))), ElementsAre("red"));
  EXPECT_EQ(LastSent(Route("/shop/product/get/category/level")).field("level").value, "1");
  // One level of a category new here is not the whole of it: the others are asked for, and the category.
  AnswerData(Route("/shop/product/get/category/level"),
             R"({"category_id": "gloves", "products": [{"category_id": "gloves", "product_id": "grey",
                 "level": 3}]})");
  EXPECT_THAT(Ids(Await(ShopSDK::GetCategoryLevel("gloves", LEVELS::LEGENDARY))), ElementsAre("grey"));
  EXPECT_EQ(LastSent(Route("/shop/product/get/category/level")).field("level").value, "3");
  // The prepared reply still holds only grey, so red must come from the products merged by the
  // first level read.
  EXPECT_THAT(Ids(Await(ShopSDK::GetCategoryLevel("gloves", LEVELS::GOLD))), ElementsAre("red"));
  AnswerData(Route("/shop/product/get/category"),
             R"({"category_id": "gloves", "products": [{"category_id": "gloves", "product_id": "pink"}]})");
  // Merging adds and does not replace: the last reply holds only pink, and the earlier three stay
  // in order of arrival.
  EXPECT_THAT(Ids(Category("gloves")->Products), ElementsAre("red", "blue", "grey", "pink"));
  EXPECT_EQ(LastSent(Route("/shop/product/get/category")).field("category_id").value, "gloves");
}

TEST_F(ShopLoading, AdministratorsKeepACatalogueOfTheirOwnWithTheirSession) {
  // Without a session, an administrator's read rejects with its own code and does not fall back to
  // the player's catalogue.
  EXPECT_EQ(AwaitCode(ShopSDK::GetCatalogue(true, true)), static_cast<int>(ERROR_STATUS::NOT_LOGGED_IN));
  OpenMemberSessions();
  AnswerData(Route("/admin/shop/product/get/all"), JSONObject{{"products", BackendCatalogue()}}.ToString());
  const auto catalogue = Await(ShopSDK::GetCatalogue(true, true));
  EXPECT_THAT(LastSent(Route("/admin/shop/product/get/all")).field("token").value, HasSubstr("-secret"));
  EXPECT_EQ(catalogue->Catalogue.size(), 6u);
  EXPECT_NE(Catalogue(), catalogue);

  AnswerData(
      Route("/admin/shop/category/get/one"),
      R"({"category": {"category_id": "hats", "products": [{"category_id": "hats", "product_id": "cap"}]}})");
  EXPECT_TRUE(Await(ShopSDK::GetCategory("hats", true))->Products.contains("cap"));
  EXPECT_EQ(LastSent(Route("/admin/shop/category/get/one")).field("category_id").value, "hats");
  EXPECT_EQ(Stored(true)["hats"]["products"][0]["product_id"].ToText(), "cap");
  // Hats was read for administrators only, so it must be missing from the player's catalogue in
  // memory as well as from the stored one.
  EXPECT_FALSE(Catalogue()->Catalogue.contains("hats"));
  EXPECT_FALSE(Stored()["hats"]);
}

TEST_F(ShopLoading, AnAdministratorsForcedReadAsksTheBackendEvenWhileAnotherLoadIsOnItsWay) {
  OpenMemberSessions();
  // An administrators' copy has to be stored first: without it the unforced read below would have
  // nothing local to load.
  Catalogue(true)->Save(true);
  Restart();
  OpenMemberSessions();
  const JSONObject renamed = BackendCatalogue();
  renamed["skins"][1].AsObject().Set("name", "Ninja 2");
  AnswerData(Route("/admin/shop/product/get/all"), JSONObject{{"products", renamed}}.ToString());

  // The stored copy is read on another thread, so the first read is still on its way.
  const auto read = ShopSDK::GetCatalogue(true);
  ASSERT_TRUE(read.pending());
  const auto synced = ShopSDK::SyncCatalogue(true);
  // The forced call and the load already running settle on one catalogue, so no caller is left
  // with a stale object.
  EXPECT_EQ(Await(synced), Await(read));
  EXPECT_EQ(Await(synced)->Catalogue.at("skins")->Products.at("ninja")->Name, "Ninja 2");
  EXPECT_EQ(Sent("/admin/shop/product/get/all").size(), 1u);
  EXPECT_EQ(Product("skins", "ninja")->Name, "Ninja");
}

TEST_F(ShopLoading, ResetForgetsBothCataloguesAndALoadOnItsWay) {
  Product("skins", "ninja")->Quantity = 1;
  Catalogue()->Save(false);
  Catalogue()->Save(true);
  ShopSDK::Reset();
  EXPECT_FALSE(DataCache::HasDataKey(ShopCatalogue::CACHE_KEY));
  EXPECT_FALSE(DataCache::HasDataKey(ShopCatalogue::ADMIN_CACHE_KEY));
  // With the stored copy gone, the product is read afresh and its count is back at 0.
  EXPECT_EQ(Product("skins", "ninja")->Quantity, 0);

  ShopSDK::Reset();
  Restart();
  const auto dropped = ShopSDK::GetCatalogue();
  ShopSDK::Reset();
  const auto fresh = ShopSDK::GetCatalogue();
  ASSERT_TRUE(dropped.pending());
  // The promise taken before the reset still settles, and with the catalogue of the new load, so
  // its caller does not hold the forgotten one.
  EXPECT_EQ(Await(dropped), Await(fresh));
  EXPECT_EQ(Catalogue(), Await(fresh));

  // The file that a merge was reading when the shop was reset goes into no stored catalogue: the one that it
  // was for is forgotten, counts and all.
  Product("skins", "ninja")->Quantity = 1;
  Catalogue()->Save(false);
  const auto merged = ShopSDK::Init();
  ASSERT_TRUE(merged.pending());
  ShopSDK::Reset();
  // Waits only until the merge has settled; whether it resolves or rejects is left open.
  WaitUntil([&] { return !merged.pending(); });
  EXPECT_EQ(Product("skins", "ninja")->Quantity, 0);
  Restart();
  // The restart repeats the check against what is stored: a late write by the merge would bring
  // the count of 1 back here.
  EXPECT_EQ(Product("skins", "ninja")->Quantity, 0);
}

}  // namespace
}  // namespace Velkor::Services::MetaGame::Shop
