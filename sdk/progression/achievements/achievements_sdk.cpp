/*
 * Sends the module with the admin flag, then reads the admin catalogue afresh; a failed request
 * rejects before that read. Null input goes out as an empty object.
 */
#include "sdk/progression/achievements/achievements_sdk.h"

#include "sdk/core/loader/data_loader.h"

namespace Velkor::Services::MetaGame::Achievements {

Promise<AchievementsAdmin::Catalogue> AchievementsAdmin::Update(const JSONObject& achievementsJson) {
  return DataLoader::GetInternetResponse(
             {.route = "/admin/application/module/update",
              .parameters = achievementsJson ? achievementsJson.ShallowCopy() : JSONObject(),
              .adminUse = true})
      .Then([] { return Model::AchievementsCatalogue::Get(true, true, false); });
}

}  // namespace Velkor::Services::MetaGame::Achievements
