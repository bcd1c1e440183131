/*
 * Reads the daily-reward settings of the application selected in the back office, and sends
 * changed ones before reading them back through the same path.
 */
#include "sdk/progression/daily_rewards/daily_reward_admin.h"

#include "sdk/core/application/application_controller.h"
#include "sdk/core/loader/data_loader.h"

namespace Velkor::Services::MetaGame::DailyRewards {

Promise<DailyRewardAdmin::Config> DailyRewardAdmin::Get(bool forceReset) {
  return ApplicationController::GetSelectedApplication(true)
      .Then([forceReset](const ApplicationController::Record& selected) {
        // Only the slug comes from the selected record; forceReset applies to this second read,
        // whose answer supplies the config.
        return ApplicationController::GetOne(selected->Slug, true, forceReset);
      })
      .Then([](const ApplicationController::Record& application) {
        return application ? Model::DailyRewardConfig::Of(*application) : nullptr;
      });
}

Promise<DailyRewardAdmin::Config> DailyRewardAdmin::Update(const JSONObject& dailyRewardsJson) {
  // The endpoint's own answer is dropped: the caller gets the config that Get(true) reads once the
  // request has succeeded.
  return DataLoader::GetOne<Libs::JSON::JSONObjectClass>(
             {.route = "/admin/application/module/update",
              // A copy, since the member's credentials are added to the fields.
              .parameters = dailyRewardsJson ? dailyRewardsJson.ShallowCopy() : JSONObject(),
              .adminUse = true,
              .needSDKInitialized = true})
      .Then([] { return Get(true); });
}

}  // namespace Velkor::Services::MetaGame::DailyRewards
