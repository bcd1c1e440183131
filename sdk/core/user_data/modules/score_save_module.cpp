/*
 * Turns the score and the best scores into JSON and back. The bests travel as an array of objects
 * under "BestScores" and live here in a map by ranking.
 */
#include "sdk/core/user_data/modules/score_save_module.h"

namespace Velkor::Services::CustomUserData {

void ScoreSaveModule::SetScore(int score) {
  _score = score;
  Save();
}

void ScoreSaveModule::Init(const JSONObject& json) {
  _score = json["score"].ToInt();
  bestScores.clear();
  for (const JSONNode& best : json["BestScores"].Children()) {
    if (!best.IsObject()) continue;
    const std::string rankId = best["rankId"].ToText();
    // By now the score and the earlier rankings are replaced; `UserDataSaver::Init` catches this
    // and restores the old ones.
    if (bestScores.contains(rankId))
      throw std::invalid_argument("The ranking " + rankId + " is listed twice");
    bestScores.Set(rankId, best["score"].ToInt());
  }
}

JSONObject ScoreSaveModule::ToJSON() const {
  const JSONArray bests;
  for (const auto& [rankId, score] : bestScores) bests.Add(JSONObject{{"rankId", rankId}, {"score", score}});
  return {{"score", _score}, {"BestScores", bests}};
}

void ScoreSaveModule::Reset() {
  _score = 0;
  bestScores.clear();
}

}  // namespace Velkor::Services::CustomUserData
