// The shop's product asks the achievements which of their thresholds have it as their prize. The shop
// declares these lookups; they are defined here, where the achievements are known.
#include "sdk/progression/achievements/achievements_sdk.h"
#include "sdk/shop/shop_product.h"

namespace Velkor::Services::MetaGame::Shop {

Promise<ShopProduct::Thresholds> ShopProduct::GetAchievementThresholds(bool isAdmin) const {
  return Achievements::AchievementsSDK::GetAll(isAdmin, false)
      .Then([ids = AchievementIds, categoryId = CategoryId,
             productId = ProductId](const Achievements::AchievementsSDK::Catalogue& catalogue) {
        Thresholds thresholds;
        for (const std::string& id : ids) {
          const auto achievement = catalogue->Find(id);
          if (!achievement) continue;
          for (const auto& threshold : achievement->Thresholds) {
            const auto& prize = threshold->Prize;
            if (prize && prize->CategoryId == categoryId && prize->ProductId == productId) {
              thresholds.push_back(threshold);
            }
          }
        }
        return thresholds;
      });
}

Promise<ShopProduct::Thresholds::value_type> ShopProduct::GetAchievementThreshold(bool isAdmin) const {
  return GetAchievementThresholds(isAdmin).Then([](const Thresholds& thresholds) {
    if (thresholds.empty()) throw std::runtime_error("This shop product is not linked to any achievement");
    return thresholds.front();
  });
}

}  // namespace Velkor::Services::MetaGame::Shop
