/*
 * Tests how loads choose between a shipped file, the cache and the backend, and how failed
 * requests wait in a pool. The tests share one load description and change its route, cache time
 * or flags before they use it. Replies come from the loopback server, and the cache is read
 * directly to see what a load left behind. Some loads answer before their refresh has ended, so
 * those tests wait for the cache to change.
 */
#include "sdk/core/loader/data_loader.h"

#include "sdk/core/account/account.h"
#include "sdk/core/user_data/data_save.h"
#include "sdk/core/user_data/user_data_saver.h"
#include "sdk/core/workspace/workspace_settings.h"
#include "tests/sdk/core/backend_test.h"

namespace Velkor::Services::DevTools {
namespace {

using testing::ElementsAre;

// A record whose identity is its id alone, so a reply with a new price still matches the old
// record. Update writes into the existing object through its JSON form, and whoever holds that
// object sees the new values.
struct Item : JSONBasedClass {
  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override {
    id = json["id"].ToText();
    price = json["price"].ToInt();
  }
  JSONObject ToJSON() const override { return {{"id", id}, {"price", price}}; }
  bool IsSame(const JSONBasedClass& other) const override {
    // The reference cast throws std::bad_cast if the other record is of another type.
    return dynamic_cast<const Item&>(other).id == id;
  }
  bool Update(const JSONBasedClass& other) override {
    Init(other.ToJSON());
    return true;
  }

  std::string id;
  int price = 0;
};

class Loader : public BackendTest {
 protected:
  std::string LoadText() { return Await(DataLoader::GetJSONArray(items)).ToString(); }
  static std::string CachedText() { return DataCache::GetJSONArray("ITEMS").ToString(); }
  static int PoolSize() { return DataCache::GetJSONArray("POOLED_REQUESTS").Count(); }
  // Asks for a request that is put in the pool if the backend can't be reached. The application's
  // slug is left out of its path.
  static Promise<APIResponse> Pooled(const std::string& route, bool admin = true) {
    return DataLoader::GetInternetResponse({.route = route,
                                            .parameters = {{"n", 1}},
                                            .useAppSlug = false,
                                            .adminUse = admin,
                                            .poolRequest = true});
  }

  Load items{.route = "/public/items", .dataKey = "items", .cacheKey = "ITEMS"};
};

TEST_F(Loader, TheFileThenTheCacheAnswerWhileTheBackendRefreshes) {
  Ship("items.json", "[1]");
  items.pathInStreamingAssets = "items.json";
  AnswerData("*", R"({"items": [2]})");
  EXPECT_EQ(LoadText(), "[1]");
  // The load has already answered from the file; the refresh ends later and shows in the cache.
  WaitUntil([] { return CachedText() == "[2]"; });

  Restart();
  AnswerData("*", R"({"items": [3]})");
  EXPECT_EQ(LoadText(), "[2]");
  host().Advance(3 * 3600);
  EXPECT_EQ(LoadText(), "[2]");
  WaitUntil([] { return CachedText() == "[3]"; });
  // Three loads made two requests: a cache that is recent enough answers without a refresh, and an
  // older one still answers while a refresh runs.
  EXPECT_EQ(targets().size(), 2u);
}

TEST_F(Loader, AForcedResetIsForAdministratorsAndUpdatesRecordsInPlace) {
  AnswerData("*", R"({"items": [{"id": "hat", "price": 1}]})");
  const auto hat = Await(DataLoader::GetList<Item>(items)).at(0);
  AnswerData("*", R"({"items": [{"id": "cap"}, {"id": "hat", "price": 2}]})");
  items.forceReset = true;
  // Without adminUse the forced reset has no effect, so the list still holds the one cached record
  // and not the new reply.
  EXPECT_THAT(Await(DataLoader::GetList<Item>(items)), ElementsAre(hat));
  OpenMemberSessions();
  items.adminUse = true;
  // The second element must be the very object from the first load, now with the price from the
  // reply, although it has moved from first to second place.
  EXPECT_THAT(Await(DataLoader::GetList<Item>(items)), ElementsAre(testing::_, hat));
  EXPECT_EQ(hat->price, 2);
}

TEST_F(Loader, AMapThatIsNeverValidAnswersOnlyFresh) {
  AnswerData("*", R"({"items": {"hat": {"price": 4}}})");
  items.nbCacheTime = 0;
  EXPECT_EQ(Await(DataLoader::GetMap<Item>(items)).at("hat")->price, 4);
  items.route = "/items";
  // The first load got a map, but with a cache time of 0 it may not stand in when the new route
  // gets no fresh answer.
  EXPECT_EQ(AwaitError(DataLoader::GetMap<Item>(items)), "SETUP NO INTERNET");
}

TEST_F(Loader, ABadReplyRejectsAndLeavesCacheAndPoolAlone) {
  using Reply = LoopbackServer::Reply;
  DataCache::CacheJSONArray("ITEMS", JSONArray::Of({1}));
  OpenMemberSessions();
  // The reset sends the load to the backend despite the cached [1], and poolRequest shows that a
  // bad reply, unlike an unreachable host, leaves nothing to send again.
  items.adminUse = items.forceReset = items.poolRequest = true;
  const std::string good = R"({"status": 1, "data": {"items": [2]}})";
  const auto expectFailure = [&](const Reply& reply, const char* why) {
    server.Answer("*", reply);
    EXPECT_THAT(AwaitError(DataLoader::GetJSONArray(items)), testing::HasSubstr(why));
    EXPECT_EQ(CachedText(), "[1]") << why;
    EXPECT_EQ(PoolSize(), 0) << why;
  };
  expectFailure({R"({"status": 1})"}, "no data");
  expectFailure({R"({"status": 1, "data": [2]})"}, "no data");
  expectFailure({R"({"status": 1, "data": {"items": 2}})"}, "wrong kind");
  // The body is a valid one here and in the next two cases, so the status, the cut or the size
  // must be what fails.
  expectFailure({good, 500}, "500");
  expectFailure({.body = good, .delivery = Reply::Delivery::CutShort}, "partial");
  // 17 << 20 is 17,825,792 spaces, 17 MiB of padding that JSON permits after a value.
  expectFailure({good + std::string(17 << 20, ' ')}, "too large");
  // Set last, so that the short limit bears on the reply that never comes and not on the cases
  // before it.
  Await(WorkspaceSettings::Get())->RequestTimeout = 1;
  expectFailure({.delivery = Reply::Delivery::Never}, "timeout");
}

TEST_F(Loader, ThePoolOutlivesARestartAndIsSentInOrderWithFreshCredentials) {
  RestartWithBackend(false);
  OpenMemberSessions();
  EXPECT_EQ(AwaitError(Pooled("/admin/first")), "Cannot resolve destination host");
  AwaitError(Pooled("/public/dropped", false));
  AwaitError(Pooled("/admin/second"));
  EXPECT_EQ(PoolSize(), 3);
  // The member tokens all end in "secret", so this shows that requests are stored without their
  // credentials.
  EXPECT_THAT(*DataCache::GetData("POOLED_REQUESTS"), testing::Not(testing::HasSubstr("secret")));

  RestartWithBackend(true);
  // Sessions are opened anew in this run; the flush takes its credentials from them.
  OpenMemberSessions();
  AnswerError("/stage/api/admin/first", 702);
  AnswerError("/stage/api/admin/second", 703);
  // The pool goes from 3 to 1: the request answered with 702 is dropped, the one answered with 703
  // stays, and the public one leaves without being sent.
  EXPECT_EQ(AwaitCode(DataLoader::FlushRequestsPool()), 703);
  EXPECT_EQ(PoolSize(), 1);

  AnswerData("/stage/api/admin/second", "{}");
  // Not awaited, so two flushes overlap; the waiting request must still go out once.
  DataLoader::FlushRequestsPool();
  EXPECT_TRUE(Await(DataLoader::FlushRequestsPool()));
  EXPECT_THAT(targets(),
              ElementsAre("/stage/api/admin/first", "/stage/api/admin/second", "/stage/api/admin/second"));
  EXPECT_EQ(lastRequest().body,
            "n=1&device=editor&deviceId=ADMIN_scripted-device&id=member&token=PRODUCTION-secret");
  EXPECT_EQ(PoolSize(), 0);
}

TEST_F(Loader, TheShippedEditionSendsNothingForARefusedRoute) {
  // The local server is the one backend that the shipped edition reaches without TLS.
  const JSONObject local = {{"environment", "LOCAL"},
                            {"localIP", server.url("/local").substr(std::strlen("http://"))}};
  Ship("workspace_settings.json", JSONArray::Of({local}).ToString());
  // Not Restart, which would put the tests' edition in place of the shipped one.
  StartEngine();
  AnswerData("*", "{}");
  for (const std::string& refusal :
       {AwaitError(DataLoader::GetJSONArray({.route = "/shop", .dataKey = "shop"})),
        AwaitError(DataSave::Push()), AwaitError(DataSave::Pull()),
        AwaitError(CustomUserData::UserDataSaver::Push()), AwaitError(sdk::Account::Login("ada", "secret")),
        AwaitError(sdk::Account::ReloadMyself())}) {
    EXPECT_EQ(refusal, "OFFLINE SELECTED");
  }
  EXPECT_EQ(LoadText(), "[]");
  // One request in all, so none of the six refused calls reached the server.
  EXPECT_THAT(targets(), ElementsAre("/local:3000/frelto/public/items"));
}

}  // namespace
}  // namespace Velkor::Services::DevTools
