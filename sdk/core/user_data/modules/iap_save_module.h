/*
 * Keeps one flag, stored as the member "noads" in a cache entry that never expires; setting the
 * flag does not save it, so call `Save` afterwards.
 */
#pragma once

#include "sdk/core/user_data/modules/data_save_module.h"

namespace Velkor::Services::CustomUserData {

/// What the player has bought for good.
class IapSaveModule final : public DataSaveModule {
 public:
  IapSaveModule() : DataSaveModule(DataCache::kForever, TIME_UNIT::Seconds) {}

  bool NoAds = false;

  using DataSaveModule::Init;
  void Init(const JSONObject& json) override { NoAds = json["noads"].ToBool(); }
  JSONObject ToJSON() const override { return {{"noads", NoAds}}; }
  void Reset() override { NoAds = false; }
};

}  // namespace Velkor::Services::CustomUserData
