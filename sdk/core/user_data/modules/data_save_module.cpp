#include "sdk/core/user_data/modules/data_save_module.h"

#include "sdk/core/user_data/user_data_saver.h"

namespace Velkor::Services::CustomUserData {
namespace {

/// Shares no node, however deep, with `object`.
JSONObject Copied(const JSONObject& object) { return JSONNode::Parse(object.ToString()).AsObject(); }

}  // namespace

void DataSaveModule::Save() const { UserDataSaver::Cache(*this); }

// Both ways through a copy of every level: a module may hand out, or adopt, the very nodes that it, or its
// caller, goes on changing, and the cache must keep them as they were cached.
void DataSaveModule::Cache(const std::string& cacheKey) const {
  DataCache::CacheJSONObject(cacheKey, Copied(ToJSON()), Delay, TimeUnit, KeepOnLogout);
}

void DataSaveModule::Restore(const std::string& cacheKey) {
  const JSONObject cached = DataCache::GetJSONObject(cacheKey);
  if (!cached) return;
  Reset();
  Init(Copied(cached));
}

}  // namespace Velkor::Services::CustomUserData
