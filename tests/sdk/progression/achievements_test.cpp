/*
 * Holds the helpers that the achievement tests share: they put an achievements catalogue in place,
 * start a signed-in online run, and read back records, sent requests and the stored id list.
 * Records come through the SDK's own list, so a test sees what a game would. Sent compares whole
 * targets, so a longer route under the same prefix is left out.
 */
#include "tests/sdk/progression/achievements_test.h"

#include "foundation/cache/data_cache.h"

namespace Velkor::Services::MetaGame::Achievements {

void AchievementsTest::ShipAchievements(std::string_view catalogue) {
  Ship(Model::AchievementsCatalogue::FILE_PATH, "[" + std::string(catalogue) + "]");
}

void AchievementsTest::GoOnline() {
  Restart(Players::Online);
  AnswerData("*", "{}");
  // Error 607 here and the answer below let the sign-in end in a new anonymous account, "ada".
  AnswerError("/stage/frelto/user/authentify", 607);
  AnswerData("/stage/frelto/user/create/anonymous", R"({"id": "ada", "token": "secret"})");
}

std::shared_ptr<Model::Achievement> AchievementsTest::One(const std::string& id) {
  const auto found = Await(AchievementsSDK::GetAll(false, false))->Find(id);
  if (!found) throw std::out_of_range("No achievement " + id);
  return found;
}

std::vector<int> AchievementsTest::State(const std::string& id) {
  const auto achievement = One(id);
  std::vector<int> state{achievement->UserValue};
  for (const auto& threshold : achievement->Thresholds) state.push_back(threshold->HasActionToken());
  return state;
}

std::vector<LoopbackServer::Request> AchievementsTest::Sent(std::string_view route) const {
  std::vector<LoopbackServer::Request> sent;
  for (const auto& request : server.requests()) {
    if (request.target == "/stage/frelto" + std::string(route)) sent.push_back(request);
  }
  return sent;
}

std::string AchievementsTest::Keys() {
  return DataCache::GetJSONArray(Model::AchievementsCatalogue::KEYS_CACHE_KEY).ToString();
}

}  // namespace Velkor::Services::MetaGame::Achievements
