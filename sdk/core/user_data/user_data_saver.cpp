/*
 * Moves registered modules between memory, the cache and the backend, with one JSON member for
 * each key. A push caches the chosen modules and posts them. A pull posts the registered keys,
 * hands the reply to `Init`, then runs the modules' own hooks. The registry behind `Modules` is
 * the state that these steps share.
 */
#include "sdk/core/user_data/user_data_saver.h"

#include "engine/core/engine.h"
#include "sdk/core/request/request_handler.h"

namespace Velkor::Services::CustomUserData {
namespace {

// The cast to the base class fits whatever kind is registered, so this gives the module or null
// and throws no `std::bad_cast`.
DataSaveModule* Find(const std::string& key) { return UserDataSaver::GetModule<DataSaveModule>(key); }

void Replace(const JSONObject& members) {
  for (const auto& [key, member] : members) {
    if (DataSaveModule* module = Find(key)) {
      // First, because an `Init` may add to what is there, as the shop's does with its unlocked
      // ids.
      module->Reset();
      module->Init(member.AsObject());
    }
  }
}

}  // namespace

RecordMap<DataSaveModule>& UserDataSaver::Modules() { return engine::PerEngine<RecordMap<DataSaveModule>>(); }

std::vector<std::string> UserDataSaver::AllKeys() {
  std::vector<std::string> keys;
  for (const auto& [key, module] : Modules()) keys.push_back(key);
  return keys;
}

void UserDataSaver::Reset(const std::string& key) {
  if (DataSaveModule* module = Find(key)) module->Reset();
}

std::string UserDataSaver::GetCacheKey(const std::string& key) {
  return fmt::format("{}_{}", KEY_CACHE, key);
}

void UserDataSaver::Cache(const std::string& key) {
  if (const DataSaveModule* module = Find(key)) module->Cache(GetCacheKey(key));
}

void UserDataSaver::Cache(Keys keys) {
  for (const std::string& key : keys) Cache(key);
}

void UserDataSaver::Cache(const DataSaveModule& module) {
  // Compared by address, as a module does not know its own key.
  for (const auto& [key, registered] : Modules()) {
    if (registered.get() == &module) return Cache(key);
  }
}

void UserDataSaver::RestoreFromCache() {
  for (const std::string& key : AllKeys()) RestoreFromCache(key);
}

void UserDataSaver::RestoreFromCache(const std::string& key) {
  if (DataSaveModule* module = Find(key)) module->Restore(GetCacheKey(key));
}

Promise<APIResponse> UserDataSaver::Push(Keys keys) {
  // Before the request, so that the cache has the data even when sending fails.
  Cache(keys);
  return RequestHandler::Post(PushRoute, {{"custom_user_data", ToJSON(keys)}});
}

Promise<bool> UserDataSaver::Pull() {
  return RequestHandler::Post(PullRoute, {{"containers_id", JSONArray::Of(AllKeys())}})
      .Then([](const APIResponse& reply) {
        const JSONNode members = reply.Data["custom_user_data"];
        if (!members.IsObject()) throw std::runtime_error("No Custom User Data");
        Init(members.AsObject());
        std::vector<Promise<bool>> ready;
        for (const std::string& key : AllKeys()) ready.push_back(Find(key)->CustomInit());
        return engine::All(ready);
      })
      .Then([] { return true; });
}

JSONObject UserDataSaver::ToJSON(Keys keys) {
  JSONObject json;
  for (const std::string& key : keys) {
    if (const DataSaveModule* module = Find(key)) json.Add(key, module->ToJSON());
  }
  return json;
}

void UserDataSaver::Init(const JSONObject& json) {
  // A pass of its own, so that a member of the wrong kind is refused before any module has
  // changed.
  for (const auto& [key, member] : json) {
    if (Find(key) && !member.IsObject())
      throw std::invalid_argument("The user data \"" + key + "\" is not an object");
  }
  // Holds the registered modules among the keys of `json`, the same ones that `Replace` touches.
  const JSONObject before = ToJSON(json.Keys());
  try {
    Replace(json);
  } catch (...) {
    Replace(before);
    throw;
  }
  Cache();
}

}  // namespace Velkor::Services::CustomUserData
