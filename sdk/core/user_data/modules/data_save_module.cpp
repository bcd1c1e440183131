#include "sdk/core/user_data/modules/data_save_module.h"

#include "sdk/core/user_data/user_data_saver.h"

namespace Velkor::Services::CustomUserData {

void DataSaveModule::Save() const { UserDataSaver::Cache(*this); }

// Both ways through a copy: a module may hand out, or adopt, the very object that it goes on changing.
void DataSaveModule::Cache(const std::string& cacheKey) const {
  DataCache::CacheJSONObject(cacheKey, ToJSON().ShallowCopy(), Delay, TimeUnit, KeepOnLogout);
}

void DataSaveModule::Restore(const std::string& cacheKey) {
  const JSONObject cached = DataCache::GetJSONObject(cacheKey);
  if (!cached) return;
  Reset();
  Init(cached.ShallowCopy());
}

}  // namespace Velkor::Services::CustomUserData
