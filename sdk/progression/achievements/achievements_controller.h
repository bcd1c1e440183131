#pragma once

#include <memory>
#include <string>

#include "foundation/core/ordered_map.h"
#include "sdk/core/money/currency.h"
#include "sdk/progression/achievements/achievements_sdk.h"
#include "sdk/progression/achievements/model/achievement_reward.h"

namespace Velkor::Services::MetaGame::Achievements {

/// The player's achievements: values move, crossed thresholds are found, and their prizes are granted
/// through the shop. Each operation changes the local records and saves them at once, then tells the
/// backend without waiting; a backend answer, when one comes, is merged, and its values are absolute.
///
/// The operations that move values or claim run one after the other, in the order they were called. A
/// claim that fails for an unknown id or a prize that the shop lacks changes nothing; a claim whose grant
/// fails gives its ticket back. Main thread only.
class AchievementsController {
 public:
  using Catalogue = Model::AchievementsCatalogue::Catalogue;
  using AchievementRecord = std::shared_ptr<Model::Achievement>;
  using Reward = std::shared_ptr<Model::AchievementReward>;
  /// Achievement ids and their values, in the order they are to be handled.
  using Values = foundation::OrderedMap<int>;
  using Prizes = RecordList<Shop::ShopProductRef>;
  using CURRENCY = Shop::CURRENCY;

  /// Merges the shipped file into the stored records, for the SDK's start-up.
  static Promise<Catalogue> Init();
  static Promise<Catalogue> GetAll(bool forceReset = false);
  /// An id that is not there is looked for once more in a catalogue read afresh.
  static Promise<AchievementRecord> GetOne(const std::string& achievementId, bool forceReset = false);

  // These answer whether a threshold was crossed whose prize may be added. They grant nothing: a prize
  // becomes claimable through the backend's ticket alone.
  static Promise<bool> SetUserValue(const std::string& achievementId, int userValue) {
    return SendUserValue(achievementId, userValue, false);
  }
  static Promise<bool> IncrementUserValue(const std::string& achievementId, int userValue) {
    return SendUserValue(achievementId, userValue, true);
  }
  static Promise<bool> SendUserValue(const std::string& achievementId, int userValue, bool isIncrement);
  /// Unknown ids are skipped.
  static Promise<bool> SetMultipleUserValues(const Values& values);

  /// The prize of the first threshold that holds a ticket, reached or not. When that threshold has no prize,
  /// its ticket is spent and the claim refused.
  static Promise<Reward> ClaimReward(const std::string& achievementId, CURRENCY compensationCurrency);

  // These grant every threshold that the new value crosses, with no ticket needed. `claimFromScratch`
  // grants again all that the value reaches.
  static Promise<Reward> SetUserValueAndClaim(const std::string& achievementId, int userValue,
                                              bool claimFromScratch = false) {
    return SendUserValueAndClaim(achievementId, userValue, false, claimFromScratch);
  }
  static Promise<Reward> IncrementUserValueAndClaim(const std::string& achievementId, int userValue) {
    return SendUserValueAndClaim(achievementId, userValue, true, false);
  }
  static Promise<Reward> SendUserValueAndClaim(const std::string& achievementId, int userValue,
                                               bool increment, bool claimFromScratch);
  static Promise<Reward> SetUserValueAndClaimMultiple(const Values& values);
  /// The prizes that these values would bring, achievement after achievement, added to `prizes`. Nothing
  /// changes.
  static Promise<Prizes> GetAchievementPrizesSequential(const Values& values, const Prizes& prizes = {},
                                                        std::size_t index = 0);
};

}  // namespace Velkor::Services::MetaGame::Achievements

namespace Velkor {
using Services::MetaGame::Achievements::AchievementsController;
}  // namespace Velkor
