#pragma once

#include "sdk/core/user_data/modules/data_save_module.h"

namespace Velkor::Services::CustomUserData {

/// A score, and the best one of each ranking.
class ScoreSaveModule final : public DataSaveModule {
 public:
  ScoreSaveModule() : DataSaveModule(DataCache::kForever, TIME_UNIT::Seconds) {}

  int Score() const { return _score; }
  /// Saves.
  void SetScore(int score);
  int GetBestScore(std::string_view rankId) const {
    return bestScores.contains(rankId) ? bestScores.at(rankId) : 0;
  }
  /// Does not save.
  void SetBestScore(int score, std::string_view rankId) { bestScores.Set(rankId, score); }

  using DataSaveModule::Init;
  /// Throws for a ranking that is listed twice.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
  void Reset() override;

 private:
  int _score = 0;
  foundation::OrderedMap<int> bestScores;
};

}  // namespace Velkor::Services::CustomUserData
