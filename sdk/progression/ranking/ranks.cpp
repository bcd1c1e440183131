/*
 * Sends scores to a board and fetches its views through the cache. Reading and sending meet in
 * GetCacheKey: SubGetRanks stores a view under the key that Send later removes, so both must build
 * it the same way.
 */
#include "sdk/progression/ranking/ranks.h"

#include "sdk/core/loader/data_loader.h"
#include "sdk/core/request/encryption.h"
#include "sdk/core/request/request_handler.h"

namespace Velkor::Services::MetaGame::Ranking {
namespace {

std::string SuffixOf(RANKS_TYPE type) {
  switch (type) {
    case RANKS_TYPE::GLOBAL:
      return "global";
    case RANKS_TYPE::FRIENDS:
      return "friends";
    case RANKS_TYPE::MIXED:
      return "mixed";
  }
  // Reached only by a value outside the enumerators. A new view needs its own case above, and a
  // place in the list that Send clears.
  return {};
}

}  // namespace

Promise<APIResponse> Ranks::Send(int score, const std::string& rankId) {
  const double timestamp = DataCache::GetTimeStamp();
  // The timestamp is read once, because the field and the key must carry the same value.
  const JSONObject fields = {{"score", score},
                             {"timestamp", timestamp},
                             {"scoreKey", DevTools::Encryption::Encrypt(score, timestamp)},
                             {"rank_id", rankId}};
  // Whatever the backend answers, the views may no longer be the board's.
  for (const RANKS_TYPE type : {RANKS_TYPE::FRIENDS, RANKS_TYPE::GLOBAL, RANKS_TYPE::MIXED}) {
    DataCache::RemoveOne(GetCacheKey(rankId, type));
  }
  return RequestHandler::Post("/ranking/send/score", fields);
}

Promise<Ranks::Board> Ranks::SubGetRanks(const std::string& route, RANKS_TYPE type, const std::string& rankId,
                                         const StartIndex& startIndex) {
  const JSONObject parameters = {{"rank_id", rankId}};
  if (startIndex) parameters.Set("startIndex", *startIndex);
  // A page with a start index is not given the view's key, or it would later be served as the
  // first page.
  return DataLoader::GetOne<RankResponse>({.route = route,
                                           .parameters = parameters,
                                           .cacheKey = startIndex ? "" : GetCacheKey(rankId, type),
                                           .nbCacheTime = 3,
                                           .timeUnit = TIME_UNIT::Hours});
}

// Board "42" seen by friends gives "RANKS_42_friends".
std::string Ranks::GetCacheKey(const std::string& rankId, RANKS_TYPE type) {
  return "RANKS_" + rankId + "_" + SuffixOf(type);
}

}  // namespace Velkor::Services::MetaGame::Ranking
