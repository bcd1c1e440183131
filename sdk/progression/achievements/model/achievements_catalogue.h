#pragma once

#include <memory>
#include <string>

#include "sdk/progression/achievements/model/achievement.h"

namespace Velkor::Services::MetaGame::Achievements::Model {

/// Every achievement by id. The player and the back office each have one shared catalogue a run, and each
/// keeps its records in entries of their own; the list of ids is one entry for both.
///
/// Loading is cache-first: the stored records answer, and the shipped file when there are none. The backend
/// is asked whenever a record is missing or old, and its catalogue then takes the place of the shared one. A
/// load asked for while another of the same side is under way shares it; the back office's forced load, which
/// asks the backend alone, shares only another such load, and otherwise waits for it. Main thread only.
class AchievementsCatalogue final : public JSONBasedClass {
 public:
  using Catalogue = std::shared_ptr<AchievementsCatalogue>;

  static constexpr const char* KEYS_CACHE_KEY = "ACHIEVEMENT_KEYS";
  /// The older form: the whole catalogue in one entry. Read once, and left in the store.
  static constexpr const char* CACHE_KEY = "ACHIEVEMENTS";
  static constexpr const char* ADMIN_CACHE_KEY = "ACHIEVEMENTS_ADMIN";
  static constexpr const char* FILE_PATH = "achievements.json";

  AchievementsCatalogue() = default;
  explicit AchievementsCatalogue(const JSONObject& json, bool sortThresholds = true) {
    Init(json, sortThresholds, false);
  }

  RecordMap<Achievement> Achievements;
  /// Until anything was read into it.
  bool IsEmpty = true;
  /// A record that the id list names was missing or old.
  bool IsOutDated = false;

  /// The side's shared catalogue; none until its first load.
  static Catalogue Instance(bool isAdmin = false);

  /// `isInit` merges the shipped file into the stored records, keeping their values. An administrator's
  /// forced load waits for the backend, and fails with it.
  static Promise<Catalogue> Get(bool isAdmin, bool forceReset, bool isInit);
  /// Each record in its entry, then the id list.
  void Save(bool isAdmin) const;

  /// Null for an unknown id.
  std::shared_ptr<Achievement> Find(const std::string& id) const;
  void RegisterActionToken(const std::string& achievementId, const std::string& actionId,
                           const std::string& actionToken, int thresholdIndex);

  /// {"<id>": {...}}; a member that is no object is skipped. Without `keepUserData` the map starts afresh;
  /// with it, records that are there take the new texts and thresholds but keep their values.
  void Init(const JSONObject& json, bool sortThresholds, bool keepUserData);
  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override { Init(json, true, false); }
  JSONObject ToJSON() const override;
};

}  // namespace Velkor::Services::MetaGame::Achievements::Model
