/*
 * Stores the running version once; a key that already exists ends the call, so IsFirstSession
 * turns true only when none was stored.
 */
#include "sdk/core/account/user_data_infos.h"

#include "engine/host/host.h"
#include "foundation/cache/data_cache.h"

namespace sdk {

void UserDataInfos::SaveFirstVersionPlayed() {
  if (Velkor::DataCache::HasDataKey(FIRST_VERSION_PLAYED)) return;
  IsFirstSession = true;
  Velkor::DataCache::CacheValue(FIRST_VERSION_PLAYED, engine::CurrentHost().application().version);
}

}  // namespace sdk
