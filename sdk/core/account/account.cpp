#include "sdk/core/account/account.h"

#include "sdk/core/account/session.h"
#include "sdk/core/loader/data_loader.h"
#include "sdk/core/sdk.h"

namespace sdk {

using Velkor::DataCache;
using Velkor::DataLoader;
using Velkor::SDK;

Account::Profile Account::GetMyLocalProfile() {
  const std::string id = Session::Instance().Id.value_or("LOCAL");
  const std::string key = User::CACHE_KEY + id;
  DataCache::Entry entry;
  DataCache::GetList<SelfUser>(key, entry);
  const JSONArray stored = entry ? entry->GetJSONArray() : nullptr;
  if (!stored[0].IsObject()) {
    auto profile = std::make_shared<SelfUser>(id);
    DataCache::CacheOne(key, profile);
    return profile;
  }
  // The entry itself holds the one object, so that no caller's save can undo another's.
  if (!stored[0].AsRecord<SelfUser>()) stored.Set(0, std::make_shared<SelfUser>(stored[0].AsObject()));
  entry->FromCache = false;
  return stored[0].AsRecord<SelfUser>();
}

Promise<std::shared_ptr<User>> Account::GetProfile(const std::string& userId, bool forceReset,
                                                   bool isSDKInit) {
  const Velkor::Services::DevTools::Load load{.route = "/user/get/profile",
                                              .dataKey = "profile",
                                              .parameters = {{"user_id", userId}},
                                              .cacheKey = User::CACHE_KEY + userId,
                                              .forceReset = forceReset,
                                              .needSDKInitialized = !isSDKInit};
  return SDK::Init(true, false, isSDKInit).Then([load, userId] {
    if (userId != Session::Instance().Id) return DataLoader::GetOne<User>(load);
    return DataLoader::GetOne<SelfUser>(load).Then(
        [](const Profile& self) -> std::shared_ptr<User> { return self; });
  });
}

Promise<Account::Profile> Account::ReloadMyself(bool isSDKInit) {
  if (isSDKInit && !Session::Instance().IsOpen()) {
    return Promise<Profile>::Rejected(engine::Error("You are not logged in"));
  }
  return SDK::Init(true, false, isSDKInit).Then(GetMyLocalProfile);
}

Promise<Account::Profile> Account::UpdateUserData(const Profile& userData) {
  if (!userData || userData->Id.empty() || userData->Id != Session::Instance().Id) {
    return Promise<Profile>::Rejected(engine::Error("Cannot update another user than yourself"));
  }
  GetMyLocalProfile()->Update(*userData);
  return GetProfile();
}

void Account::Logout() {
  Session::Instance().Close();
  SDK::ClearCache();
}

}  // namespace sdk
