#include "tests/sdk/shop/shop_test.h"

#include "foundation/cache/data_cache.h"
#include "sdk/core/account/session.h"

namespace Velkor::Services::MetaGame::Shop {

ShopTest::ShopTest() {
  Ship(ShopCatalogue::FILE_PATH, "[" + std::string(kCatalogue) + "]");
  Ship("application.json", kApplication);
}

void ShopTest::GoOnline() {
  Restart(Players::Online);
  sdk::Session::Instance().Init({{"id", "ada"}, {"token", "secret"}});
  AnswerData("*", "{}");
}

JSONObject ShopTest::BackendCatalogue() {
  const JSONObject backend;
  for (const auto& [id, category] : JSONNode::Parse(kCatalogue).AsObject()) {
    const JSONObject described = category.AsObject().ShallowCopy({"products"});
    const JSONArray products;
    for (const JSONNode& product : category["products"].AsArray()) {
      const JSONObject sent = product.AsObject();
      sent.Set("category", described);
      products.Add(sent);
    }
    backend.Set(id, products);
  }
  return backend;
}

JSONObject ShopTest::Stored(bool isAdmin) {
  const std::string text = DataCache::GetData(ShopCatalogue::CacheKey(isAdmin)).value_or("{}");
  return JSONNode::Parse(text)["data"][0].AsObject();
}

}  // namespace Velkor::Services::MetaGame::Shop
