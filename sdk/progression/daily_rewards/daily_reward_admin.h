#pragma once

#include <memory>

#include "sdk/progression/daily_rewards/daily_reward_config.h"

namespace Velkor::Services::MetaGame::DailyRewards {

/// The back office's side: the selected application's daily-reward module.
class DailyRewardAdmin {
 public:
  using Config = std::shared_ptr<Model::DailyRewardConfig>;

  /// Null when the application has no such module.
  static Promise<Config> Get(bool forceReset = false);
  /// Sends the module, then reads the application again from the backend.
  static Promise<Config> Update(const JSONObject& dailyRewardsJson);
};

}  // namespace Velkor::Services::MetaGame::DailyRewards
