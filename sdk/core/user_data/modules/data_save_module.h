#pragma once

#include <cstdint>
#include <string>

#include "foundation/cache/data_cache.h"
#include "sdk/core/names.h"

namespace Velkor::Services::CustomUserData {

/// A piece of the player's data that is cached, pushed and pulled as one JSON object. `UserDataSaver` owns
/// it. A new one must be as `Reset` leaves it.
class DataSaveModule : public JSONBasedClass {
 public:
  /// The cache entry lasts `Delay` times `TimeUnit`, and for ever when that is negative.
  std::int64_t Delay;
  TIME_UNIT TimeUnit;
  bool KeepOnLogout;

  /// Back to the defaults. The cache is not touched.
  virtual void Reset() {}
  /// Runs after a pull.
  virtual Promise<bool> CustomInit() { return Promise<bool>::Resolved(true); }

  /// Caches the module, if it is a registered one.
  void Save() const;
  void Cache(const std::string& cacheKey) const;
  /// Nothing changes when there is no valid entry.
  void Restore(const std::string& cacheKey);

 protected:
  explicit DataSaveModule(std::int64_t delay = DataCache::kForever,
                          TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false)
      : Delay(delay), TimeUnit(timeUnit), KeepOnLogout(keepOnLogout) {}
};

}  // namespace Velkor::Services::CustomUserData
