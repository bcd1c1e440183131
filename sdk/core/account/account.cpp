#include "sdk/core/account/account.h"

#include "sdk/core/account/session.h"
#include "sdk/core/loader/data_loader.h"
#include "sdk/core/sdk.h"

namespace sdk {
namespace {

using Velkor::DataCache;
using Velkor::DataLoader;
using Velkor::SDK;
using Velkor::Services::DevTools::Load;
using Profile = Account::Profile;

std::string OwnId() { return Session::Instance().Id.value_or("LOCAL"); }

/// The cache entry itself holds the one object, so that no caller's save can undo another's.
Profile OwnProfile(const std::string& id) {
  const std::string key = User::CACHE_KEY + id;
  DataCache::Entry entry;
  DataCache::GetList<SelfUser>(key, entry);
  const JSONArray stored = entry ? entry->GetJSONArray() : nullptr;
  if (!stored[0].IsObject()) {
    auto profile = std::make_shared<SelfUser>(id);
    DataCache::CacheOne(key, profile);
    return profile;
  }
  if (!stored[0].AsRecord<SelfUser>()) stored.Set(0, std::make_shared<SelfUser>(stored[0].AsObject()));
  entry->FromCache = false;
  Profile profile = stored[0].AsRecord<SelfUser>();
  // An entry of another shape, or naming someone else, would have the profile save under another key, and
  // lose every later change on the next run.
  profile->Id = id;
  return profile;
}

/// By the loader's policy, but into the one object: the loader itself would cache a second one in its place.
Promise<Profile> LoadOwnProfile(const Load& load, const std::string& id) {
  DataCache::Entry entry;
  if (DataCache::GetJSONObject(load.cacheKey, entry)) return Promise<Profile>::Resolved(OwnProfile(id));

  const auto refreshed = DataLoader::GetInternetArray(load, false).Then([load, id](const JSONArray& records) {
    if (records[0]["id"].ToText() != id) {
      throw Velkor::VelkorError(Velkor::ERROR_STATUS::UNKNOWN_ERROR,
                                "The backend's profile is not the player's");
    }
    Profile profile = OwnProfile(id);
    profile->Init(records[0].AsObject());
    DataCache::CacheOne(load.cacheKey, profile, load.nbCacheTime, load.timeUnit);
    return profile;
  });
  return entry ? Promise<Profile>::Resolved(OwnProfile(id)) : refreshed;
}

}  // namespace

Account::Profile Account::GetMyLocalProfile() { return OwnProfile(OwnId()); }

Promise<std::shared_ptr<User>> Account::GetProfile(const std::string& userId, bool forceReset,
                                                   bool isSDKInit) {
  const Load load{.route = "/user/get/profile",
                  .dataKey = "profile",
                  .parameters = {{"user_id", userId}},
                  .cacheKey = User::CACHE_KEY + userId,
                  .forceReset = forceReset,
                  .needSDKInitialized = !isSDKInit};
  return SDK::Init(true, false, isSDKInit).Then([load, userId] {
    if (userId != OwnId()) return DataLoader::GetOne<User>(load);
    return LoadOwnProfile(load, userId).Then([](const Profile& self) -> std::shared_ptr<User> {
      return self;
    });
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
