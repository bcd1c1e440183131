#pragma once

#include "sdk/progression/achievements/model/achievements_catalogue.h"

namespace Velkor::Services::MetaGame::Achievements {

/// What the SDK's start-up and the shop ask of the achievements.
class AchievementsSDK {
 public:
  using Catalogue = Model::AchievementsCatalogue::Catalogue;

  static Promise<Catalogue> GetAll(bool isAdmin, bool forceReset) {
    return Model::AchievementsCatalogue::Get(isAdmin, forceReset, false);
  }
  static Promise<Catalogue> Init(bool isAdmin = false) {
    return Model::AchievementsCatalogue::Get(isAdmin, false, true);
  }
};

/// The back office's achievements, kept apart from the player's.
class AchievementsAdmin {
 public:
  using Catalogue = Model::AchievementsCatalogue::Catalogue;

  static Promise<Catalogue> GetAll(bool forceReset = false) {
    return Model::AchievementsCatalogue::Get(true, forceReset, false);
  }
  /// Sends the application's module as given, then answers the catalogue as the backend has it now.
  static Promise<Catalogue> Update(const JSONObject& achievementsJson);
};

}  // namespace Velkor::Services::MetaGame::Achievements

namespace Velkor {
using Services::MetaGame::Achievements::AchievementsAdmin;
using Services::MetaGame::Achievements::AchievementsSDK;
}  // namespace Velkor
