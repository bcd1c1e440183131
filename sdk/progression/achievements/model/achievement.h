#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/progression/achievements/model/achievement_threshold.h"

namespace Velkor::Services::MetaGame::Achievements::Model {

/// A named counter of the player, with thresholds in ascending order. Reaching a threshold's value makes its
/// prize due; the backend's ticket for it makes the prize claimable.
///
/// Held by a `std::shared_ptr`, as the catalogue and the cache hold it, so that its thresholds can point back
/// to it.
class Achievement final : public JSONBasedClass, public std::enable_shared_from_this<Achievement> {
 public:
  using Threshold = std::shared_ptr<AchievementThreshold>;
  using ThresholdList = std::vector<Threshold>;

  static constexpr const char* CACHE_KEY_PREFIX = "ACHIEVEMENTS_";
  static constexpr const char* ADMIN_CACHE_KEY_PREFIX = "ACHIEVEMENTS_ADMIN_";

  Achievement() = default;
  explicit Achievement(std::string id) : Id(std::move(id)) {}
  /// `id`, when given, wins over the object's own.
  static std::shared_ptr<Achievement> Create(const JSONObject& json, const std::string& id = {},
                                             bool sortThresholds = true);

  std::string Id;
  std::string Name;
  std::string Description;
  int UserValue = 0;
  ThresholdList Thresholds;

  /// The first threshold that holds a ticket or lies above the value; else the last; none without any.
  Threshold GetNextThreshold() const;
  /// Those that hold a ticket or are reached.
  ThresholdList GetUnlockedThresholds() const;
  /// An index outside the list is logged, and changes nothing.
  void RegisterActionToken(const std::string& actionId, const std::string& actionToken, int thresholdIndex);
  /// Never expires; gone at logout.
  void Save(bool isAdmin) const;

  /// The value after a change: an increment stops at the ends of the 32-bit range.
  int ValueAfter(int achievementValue, bool isIncrement) const;
  /// The thresholds that going from `from` to `to` crosses, in order, or all those that `to` reaches when
  /// `claimFromScratch`. A value that goes down crosses nothing.
  ThresholdList CrossedThresholds(int from, int to, bool claimFromScratch) const;
  /// Those whose prize may be added, in order. One without a prize is left out; a prize that the shop lacks
  /// rejects.
  static Promise<ThresholdList> GrantableAmong(const ThresholdList& candidates);

  /// Moves the value at once, and answers the crossed thresholds whose prizes may be added.
  Promise<ThresholdList> UpdateUserValueAndGetThresholds(int achievementValue, bool isIncrement,
                                                         bool claimFromScratch);
  /// Whether a threshold was crossed whose prize may be added.
  Promise<bool> UpdateUserValueAndCheckReward(int achievementValue, bool isIncrement);

  void Init(const JSONObject& json, const std::string& id, bool sortThresholds);
  /// Takes the id from the object.
  void Init(const JSONObject& json) override { Init(json, {}, true); }
  void Init(const JSONObject& json, const std::string& id) override {
    Init(json ? json : JSONObject(), id, true);
  }
  JSONObject ToJSON() const override;
  bool Update(const JSONBasedClass& other) override { return Update(other, false); }
  /// Takes the other's texts that are set and always its thresholds; its value and its thresholds' tickets
  /// unless `keepUserData`, which keeps the value and whether each threshold's ticket is held: each of the
  /// other's thresholds takes that of the first of this record's of the same value that none has taken yet,
  /// and that threshold stays in the list in its place, as the same object.
  bool Update(const JSONBasedClass& other, bool keepUserData);

 private:
  void Adopt(ThresholdList thresholds);
};

}  // namespace Velkor::Services::MetaGame::Achievements::Model
