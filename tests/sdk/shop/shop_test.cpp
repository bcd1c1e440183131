/*
 * Puts a small shop into the package and gives tests a view of both its ends: the requests that
 * reached the loopback server, and the catalogue text in the data cache. The constructor ships the
 * files before a test body runs; GoOnline then restarts online and signs in.
 */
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

std::vector<LoopbackServer::Request> ShopTest::Sent(std::string_view route) const {
  std::vector<LoopbackServer::Request> sent;
  for (const auto& request : server.requests()) {
    // The comparison covers the whole target, so a query after the path has to be part of `route`.
    if (request.target.ends_with(route)) sent.push_back(request);
  }
  return sent;
}

LoopbackServer::Request ShopTest::LastSent(std::string_view route) const {
  const auto sent = Sent(route);
  if (sent.empty()) throw std::out_of_range("Nothing was sent to " + std::string(route));
  return sent.back();
}

JSONObject ShopTest::BackendCatalogue() {
  const JSONObject backend;
  for (const auto& [id, category] : JSONNode::Parse(kCatalogue).AsObject()) {
    // Each product carries its category without "products"; otherwise it would hold the whole list
    // it came from.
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
