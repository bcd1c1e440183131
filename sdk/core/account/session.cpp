/*
 * Restores the login from the cache when constructed and writes it back after a login or a close.
 * Both the restore and a new login run through Init, and only the new login saves.
 */
#include "sdk/core/account/session.h"

#include "engine/host/host.h"
#include "foundation/cache/data_cache.h"

namespace sdk {

using Velkor::DataCache;

Session::Session() { Init(DataCache::GetJSONObject(CACHE_KEY), true); }

void Session::Init(const JSONObject& json, bool isReload) {
  // No JSON at all counts as anonymous.
  IsAnonymous = !json || json["isAnonymous"].ToBool();
  Id = json["id"].ToTextOrNone();
  Token = json["token"].ToTextOrNone();
  Now = json["now"].ToText();
  DeviceId = json["deviceId"].ToTextOrNone().value_or(engine::CurrentHost().device().uniqueId);
  if (!isReload) Save();
}

JSONObject Session::ToJSON() const {
  return {{"deviceId", DeviceId}, {"id", Id}, {"token", Token}, {"now", Now}, {"isAnonymous", IsAnonymous}};
}

std::string Session::ToString() const {
  return fmt::format("[Session: DeviceId={}, Id={}, Now={}, IsAnonymous={}, IsOpen={}]", DeviceId,
                     Id.value_or(""), Now, IsAnonymous, IsOpen());
}

void Session::Save() const { DataCache::CacheJSONObject(CACHE_KEY, ToJSON(), -1, Velkor::TIME_UNIT::Hours); }

void Session::Close() {
  // DeviceId, Now and IsAnonymous stay. Saving after the resets makes the next run start closed.
  Id.reset();
  Token.reset();
  Save();
}

}  // namespace sdk
