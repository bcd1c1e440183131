/*
 * Runs the back office's shop calls against a faked backend and checks that what they write and
 * read lands in the administrator's catalogue while the player's stays as it was. The fixture
 * opens member sessions and syncs a first catalogue. Each case then queues an answer for a route,
 * awaits a ShopAdmin call and compares the result with the catalogue, the request sent, the store
 * or the files on disk, so an answer has to be queued before the call that needs it. ShopSDK reads
 * whose last argument is true look at the administrator's catalogue.
 */
#include "sdk/shop/shop_admin.h"

#include "tests/sdk/shop/shop_test.h"

namespace Velkor::Services::MetaGame::Shop {
namespace {

using DevTools::Request::FormFile;
using testing::ElementsAre;
using testing::HasSubstr;

// Host and path name the file the package would ship for this address:
// medias/media.example/bundles/skins/ninja.assetbundle. The removal case ships that very file, so
// the two must change together.
constexpr const char* kBundle = "https://media.example/bundles/skins/ninja.assetbundle";

class ShopAdministration : public ShopTest {
 protected:
  // The sessions come first because the administrator's requests carry the member's credentials,
  // and the catalogue's answer is queued before the sync that asks for it. Later calls merge into
  // the catalogue synced here.
  ShopAdministration() {
    OpenMemberSessions();
    AnswerData("/stage/frelto/admin/shop/product/get/all",
               JSONObject{{"products", BackendCatalogue()}}.ToString());
    Await(ShopAdmin::SyncCatalogue());
  }

  /// The backend answers the product "ninja" with these assets.
  void AnswerNinja(const std::string& route, const std::string& assets = "{}") {
    // The name "Ninja 2" differs from the player's "Ninja", so a merge into the wrong catalogue
    // shows as a changed name. The assets are pasted in as raw JSON, so the argument must be a
    // whole object.
    AnswerData(
        "/stage/frelto" + std::string(route),
        R"({"product": {"category_id": "skins", "product_id": "ninja", "name": "Ninja 2", "assets": )" +
            assets + "}}");
  }
  // Looks the product up afresh on each call. Comparing it with what a write returned compares
  // pointers, so they are equal only if the write handed back the very object the catalogue holds.
  // The at() calls throw when the category or product is absent.
  std::shared_ptr<ShopProduct> AdminNinja() {
    return Await(ShopAdmin::GetCatalogue())->Catalogue.at("skins")->Products.at("ninja");
  }
  // Makes a real file, so the form has a path on disk and a bundle that could be moved. Cases look
  // for the file afterwards to see that a refused move left it in place.
  FormFile FileAt(const std::string& name) {
    const auto path = host().dataFolder() / name;
    engine::WriteFile(path, "bundle");
    return FormFile(path.string());
  }
  std::filesystem::path Package() { return host().assets / "streaming"; }
};

TEST_F(ShopAdministration, WritesAreMergedIntoTheAdministratorsCatalogueAlone) {
  AnswerNinja("/admin/shop/product/update");
  const JSONObject ninja = Json(R"({"category_id": "skins", "product_id": "ninja"})");
  const auto updated = Await(ShopAdmin::UpdateProduct(ninja));
  EXPECT_EQ(updated, AdminNinja());
  EXPECT_EQ(updated->Name, "Ninja 2");
  AnswerData("/stage/frelto/admin/shop/category/create",
             R"({"category": {"category_id": "hats", "name": "Hats"}})");
  const JSONObject hats = Json(R"({"category_id": "hats"})");
  EXPECT_EQ(Await(ShopAdmin::CreateCategory(hats))->Name, "Hats");
  EXPECT_TRUE(Await(ShopAdmin::GetCatalogue())->Catalogue.contains("hats"));

  AnswerData("/stage/frelto/admin/product_packs/create",
             R"({"product_packs": {"category_id": "product_packs", "product_id": "duo", "content": []}})");
  const JSONObject duo = Json(R"({"product_id": "duo"})");
  const auto pack = ShopAdmin::CreateProductPack(duo);
  EXPECT_EQ(Await(pack)->ProductId, "duo");
  // The pack is polled for, as its promise resolving is not taken as proof that the merge into the
  // catalogue is done.
  WaitUntil([&] {
    return Await(ShopAdmin::GetCatalogue())->Catalogue.at("product_packs")->Products.contains("duo");
  });

  for (const char* route :
       {"/stage/frelto/admin/shop/category/create", "/stage/frelto/admin/shop/product/update",
        "/stage/frelto/admin/product_packs/create"}) {
    EXPECT_THAT(LastSent(route).body, HasSubstr("&id=member&token=PRODUCTION-secret")) << route;
  }
  EXPECT_THAT(LastSent("/admin/product_packs/create").body, testing::StartsWith("product_id=duo&"));
  // The member's device and credentials went out, and stayed out of the objects given.
  EXPECT_THAT(ninja.Keys(), ElementsAre("category_id", "product_id"));
  EXPECT_THAT(hats.Keys(), ElementsAre("category_id"));
  EXPECT_THAT(duo.Keys(), ElementsAre("product_id"));
  EXPECT_EQ(Product("skins", "ninja")->Name, "Ninja");
}

TEST_F(ShopAdministration, ANewProductStaysOutOfThePlayersCatalogue) {
  // The calls go through plain function pointers, which carry no default arguments, so the missing
  // file has to be passed as std::nullopt.
  const struct {
    const char* route;
    Promise<ShopAdmin::Product> (*write)(const JSONObject&, const ShopAdmin::File&);
    const char* productId;
  } cases[] = {{"/admin/shop/product/create", ShopAdmin::CreateProduct, "samurai"},
               {"/admin/shop/product/update", ShopAdmin::UpdateProduct, "viking"}};
  for (const auto& [route, write, productId] : cases) {
    AnswerData("/stage/frelto" + std::string(route),
               fmt::format(R"({{"product": {{"category_id": "skins", "product_id": "{}", "color": "gold",)"
                           R"( "quantity": 4}}}})",
                           productId));
    const auto written = Await(write(Json(R"({"category_id": "skins"})"), std::nullopt));
    // The category is reached through ninja's weak pointer, which lock() turns into a shared one.
    // It must be the category the catalogue holds, or the new product would not be found there.
    EXPECT_EQ(written, AdminNinja()->Category.lock()->Products.at(productId));
    // It reads its fields by the back office's category, and belongs to it.
    EXPECT_EQ(written->CategoryFields.ToString(), R"({"color":"gold"})");
    EXPECT_EQ(written->Category.lock(), AdminNinja()->Category.lock());
  }
  // And so does one that the back office reads alone, and which its category lacked.
  AnswerData("/stage/frelto/admin/shop/product/get/one",
             R"({"product": {"category_id": "skins", "product_id": "ronin", "quantity": 2}})");
  AnswerData("/stage/frelto/admin/shop/category/get/one",
             R"({"category": {"category_id": "skins", "products": []}})");
  EXPECT_EQ(Await(ShopAdmin::GetProduct("skins", "ronin"))->Category.lock(), AdminNinja()->Category.lock());
  AnswerData("/stage/frelto/admin/product_packs/create",
             R"({"product_packs": {"category_id": "product_packs", "product_id": "trio", "quantity": 1}})");
  Await(ShopAdmin::CreateProductPack(Json(R"({"product_id": "trio"})")));
  // One in a category that the back office cannot have is answered all the same, and kept nowhere.
  AnswerData("/stage/frelto/admin/product_packs/create",
             R"({"product_packs": {"category_id": "bundles", "product_id": "duo", "quantity": 1}})");
  // The answered pack names the category "bundles", and asking the backend for that category fails
  // with 703. The write itself must still resolve with the pack.
  AnswerError("/stage/frelto/admin/shop/category/get/one", 703);
  EXPECT_EQ(Await(ShopAdmin::CreateProductPack(Json(R"({"product_id": "duo"})")))->ProductId, "duo");
  RunFrames(3);
  EXPECT_THAT(Stored(true).ToString(), testing::Not(HasSubstr("duo")));
  Restart();
  EXPECT_THAT(Stored().ToString(), testing::Not(HasSubstr("duo")));
  for (const auto& [categoryId, productId] :
       {std::pair{"skins", "samurai"}, {"skins", "viking"}, {"skins", "ronin"}, {"product_packs", "trio"}}) {
    // Each id must be missing from the player's catalogue and store, yet present in the
    // administrator's category. This is checked after a restart, so it concerns what was loaded
    // again and not the objects written above.
    EXPECT_FALSE(Category(categoryId)->Products.contains(productId)) << productId;
    EXPECT_THAT(Stored().ToString(), testing::Not(HasSubstr(productId)));
    EXPECT_TRUE(Await(ShopAdmin::GetCategory(categoryId))->Products.contains(productId)) << productId;
  }
}

TEST_F(ShopAdministration, AnUploadIsSentAsAMultipartForm) {
  AnswerNinja("/admin/shop/product/create");
  Await(ShopAdmin::CreateProduct(Json(R"({"category_id": "skins", "product_id": "ninja"})"),
                                 FormFile(std::vector<std::uint8_t>{1, 2, 3}, "icon.png", "image/png")));
  const auto sent = LastSent("/admin/shop/product/create");
  EXPECT_THAT(sent.contentType, testing::StartsWith("multipart/form-data"));
  EXPECT_EQ(sent.field("product_id").value, "ninja");
  EXPECT_EQ(sent.field("file").fileName, "icon.png");
  EXPECT_EQ(sent.field("file").contentType, "image/png");
  // Octal escapes for the bytes 1, 2 and 3 given above: the content must arrive unchanged.
  EXPECT_EQ(sent.field("file").value, std::string("\1\2\3"));
}

TEST_F(ShopAdministration, EachWriteAndReadGoesToItsRouteWithItsFields) {
  const auto ninja = Product("skins", "ninja");
  for (const char* route : {"/admin/shop/product/asset/add", "/admin/shop/product/asset/update",
                            "/admin/shop/product/asset/remove"})
    AnswerNinja(route);
  AnswerData(
      "/stage/frelto/admin/product_packs/update",
      R"({"product_packs": {"category_id": "product_packs", "product_id": "starter", "content": []}})");
  Await(ShopAdmin::AddAsset(ninja, "icon", "image", std::nullopt));
  Await(ShopAdmin::UpdateAsset(ninja, "icon", "image", std::nullopt));
  Await(ShopAdmin::RemoveAsset(ninja, "icon"));
  Await(ShopAdmin::UpdateProductPack(Json(R"({"category_id": "product_packs", "product_id": "starter"})")));

  // A catalogue that lacks a category and a level asks the administrator's routes for them.
  AnswerData("/stage/frelto/admin/shop/category/get/all",
             R"({"categories": [{"category_id": "hats", "products": []}]})");
  AnswerData("/stage/frelto/admin/shop/category/get/one",
             R"({"category": {"category_id": "hats", "products": []}})");
  AnswerData(
      "/stage/frelto/admin/shop/product/get/category/level",
      R"({"category_id": "gloves", "products": [{"category_id": "gloves", "product_id": "red", "level": 1}]})");
  AnswerData("/stage/frelto/admin/shop/product/get/one",
             R"({"product": {"category_id": "hats", "product_id": "beret"}})");
  const auto catalogue = Await(ShopAdmin::GetCatalogue());
  // These two flags mark the synced catalogue as having gaps. The reads that follow must reach the
  // backend, because each of their routes is looked up with LastSent below.
  catalogue->SkippedEmptyCategories = true;
  catalogue->IsComplete = false;
  EXPECT_EQ(Await(ShopAdmin::GetCategories()).at(0)->CategoryId, "hats");
  EXPECT_EQ(Await(ShopSDK::GetCategoryLevel("gloves", LEVELS::GOLD, true)).size(), 1u);
  EXPECT_EQ(Await(ShopSDK::GetProduct("hats", "beret", true))->ProductId, "beret");

  // The request's own fields, before the ones every request carries.
  const auto fields = [&](std::string_view route) {
    std::string sent;
    for (const auto& name : LastSent(route).fieldNames()) {
      if (name == "device") break;
      sent += fmt::format("{}{}={}", sent.empty() ? "" : "&", name, LastSent(route).field(name).value);
    }
    return sent;
  };
  const struct {
    const char* route;
    const char* fields;
  } cases[] = {
      {"/admin/shop/product/asset/add", "category_id=skins&product_id=ninja&asset_id=icon&source_type=image"},
      {"/admin/shop/product/asset/update",
       "category_id=skins&product_id=ninja&asset_id=icon&source_type=image"},
      {"/admin/shop/product/asset/remove", "category_id=skins&product_id=ninja&asset_id=icon"},
      {"/admin/product_packs/update", "category_id=product_packs&product_id=starter"},
      {"/admin/shop/category/get/all", ""},
      {"/admin/shop/category/get/one", "category_id=hats"},
      {"/admin/shop/product/get/category/level", "category_id=gloves&level=1"},
      {"/admin/shop/product/get/one", "category_id=hats&product_id=beret"},
  };
  for (const auto& [route, sent] : cases) {
    EXPECT_EQ(LastSent(route).target, std::string("/stage/frelto") + route);
    EXPECT_EQ(fields(route), sent) << route;
  }
}

TEST_F(ShopAdministration, ABundleIsNeverMovedIntoNorDeletedFromThePackage) {
  const std::string bundleAsset = fmt::format(R"({{"model": {{"assetbundle": "{}"}}}})", kBundle);
  AnswerNinja("/admin/shop/product/asset/add", bundleAsset);
  const auto ninja = Product("skins", "ninja");

  // Nothing to move: another kind of asset, or a file made of bytes.
  EXPECT_EQ(Await(ShopAdmin::AddAsset(ninja, "model", "image", FileAt("a.png"))), AdminNinja());
  EXPECT_EQ(
      Await(ShopAdmin::AddAsset(ninja, "model", "assetbundle", FormFile(std::vector<std::uint8_t>{1}, "b"))),
      AdminNinja());

  const std::string readOnly = "The package is read-only, so no bundle can be moved to";
  // The backend has accepted the asset by the time the move is refused, so the call fails and yet
  // the merged asset stays in the administrator's catalogue. The source file must stay as well.
  EXPECT_THAT(AwaitError(ShopAdmin::AddAsset(ninja, "model", "assetbundle", FileAt("c"))),
              HasSubstr(readOnly));
  EXPECT_TRUE(AdminNinja()->GetAsset("model"));
  EXPECT_TRUE(std::filesystem::exists(host().dataFolder() / "c"));
  // The package ships icons of its own under medias/, but nothing of this host.
  EXPECT_FALSE(std::filesystem::exists(Package() / "medias" / "media.example"));

  // The two ".." steps would lead out of the folder named after the host, so the address is
  // refused and the file is left where it was.
  AnswerNinja("/admin/shop/product/asset/update",
              R"({"model": {"assetbundle": "https://media.example/../../x.ab"}})");
  EXPECT_THAT(AwaitError(ShopAdmin::UpdateAsset(ninja, "model", "assetbundle", FileAt("d"))),
              HasSubstr("Wrong url"));
  EXPECT_TRUE(std::filesystem::exists(host().dataFolder() / "d"));

  // Removing an asset that holds no bundle here deletes nothing; one whose bundle the package has fails.
  AnswerNinja("/admin/shop/product/asset/remove");
  EXPECT_EQ(Await(ShopAdmin::RemoveAsset(ninja, "none")), AdminNinja());
  // The bundle is put on the player's ninja because that is the object handed to RemoveAsset, and
  // its asset tells whether there is a file to delete.
  ninja->AddAsset("model", std::make_shared<ShopProductAsset>());
  ninja->GetAsset("model")->URLAssetBundle = kBundle;
  // Nothing is shipped at that address yet, so the removal resolves. Once Ship has put the file
  // there the same call fails, and the file must survive.
  EXPECT_EQ(Await(ShopAdmin::RemoveAsset(ninja, "model")), AdminNinja());
  Ship("medias/media.example/bundles/skins/ninja.assetbundle", "bundle");
  EXPECT_THAT(AwaitError(ShopAdmin::RemoveAsset(ninja, "model")), HasSubstr("can be deleted from"));
  EXPECT_TRUE(std::filesystem::exists(Package() / "medias/media.example/bundles/skins/ninja.assetbundle"));
}

TEST_F(ShopAdministration, APacksNewContentIsWhatTheAdministratorsCatalogueKeeps) {
  const auto contentOf = [&](const char* id) {
    const auto pack = Await(ShopSDK::GetProduct<ShopProductPack>(ShopCategory::PACKS, id, true));
    return JSONArray::Of(*pack->Content).ToString();
  };
  const struct {
    const char* route;
    Promise<ShopAdmin::Pack> (*write)(const JSONObject&, const ShopAdmin::File&);
    const char* content;
  } cases[] = {
      {"/admin/product_packs/update", ShopAdmin::UpdateProductPack,
       R"([{"category_id":"trails","product_id":"smoke","quantity":2}])"},
      {"/admin/product_packs/create", ShopAdmin::CreateProductPack,
       R"([{"category_id":"boosts","product_id":"shield","quantity":5}])"},
  };
  for (const auto& [route, write, content] : cases) {
    AnswerData("/stage/frelto" + std::string(route),
               R"({"product_packs": {"category_id": "product_packs", "product_id": "starter", "content": )" +
                   std::string(content) + "}}");
    EXPECT_EQ(
        JSONArray::Of(*Await(write(Json(R"({"product_id": "starter"})"), std::nullopt))->Content).ToString(),
        content);
    WaitUntil([&] { return contentOf("starter") == content; });
  }
  Restart();
  // Both writes go to the same pack and the create comes second, so its content is the one a
  // restart must find.
  EXPECT_EQ(contentOf("starter"), cases[1].content);
  // The player's pack is not the back office's.
  EXPECT_EQ(
      JSONArray::Of(*Await(ShopSDK::GetProduct<ShopProductPack>(ShopCategory::PACKS, "starter"))->Content)
          .ToString(),
      R"([{"category_id":"skins","product_id":"ninja","quantity":1},)"
      R"({"category_id":"boosts","product_id":"speed","quantity":3}])");
}

TEST_F(ShopAdministration, AFailedWriteMergesNothing) {
  // The whole catalogue as text, so that a trace left by a failed write, in memory or after the
  // restart, makes the final comparison fail.
  const auto before = Await(ShopAdmin::GetCatalogue())->ToJSON().ToString();
  AnswerError("/stage/frelto/admin/shop/product/update", 703);
  EXPECT_EQ(AwaitCode(ShopAdmin::UpdateProduct(Json(R"({"product_id": "ninja"})"))), 703);
  // The backend answers with success but with no category in the data, which has to be an error
  // too and not an empty record.
  AnswerData("/stage/frelto/admin/shop/category/update", "{}");
  EXPECT_THAT(AwaitError(ShopAdmin::UpdateCategory(Json(R"({"category_id": "skins"})"))),
              HasSubstr("no record"));
  Restart();
  // No answer is queued for this route and the wording of the failure is left open: any text will
  // do but the one that stands for a resolved promise.
  EXPECT_THAT(AwaitError(ShopAdmin::CreateCategory(Json(R"({"category_id": "hats"})"))),
              testing::Ne("(resolved)"));
  EXPECT_EQ(Await(ShopAdmin::GetCatalogue())->ToJSON().ToString(), before);
}

}  // namespace
}  // namespace Velkor::Services::MetaGame::Shop
