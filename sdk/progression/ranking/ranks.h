#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/progression/ranking/rank_response.h"

namespace Velkor::Services::MetaGame::Ranking {

/// The views of a board; each is cached apart.
enum class RANKS_TYPE { GLOBAL, FRIENDS, MIXED };

/// The leaderboards: the player's score goes to a board, and each view of a board comes back cached for
/// three hours. A score sent clears its board's views, so that the next read asks the backend.
class Ranks {
 public:
  using Board = std::shared_ptr<RankResponse>;
  /// A page of a board other than its first. Such a page is never cached, so that it cannot stand for
  /// another.
  using StartIndex = std::optional<std::string>;

  /// Signed with the time at which it leaves.
  static Promise<APIResponse> Send(int score, const std::string& rankId);

  static Promise<Board> GetRanks(const std::string& rankId, const StartIndex& startIndex = {}) {
    return SubGetRanks("/ranking/get", RANKS_TYPE::MIXED, rankId, startIndex);
  }
  static Promise<Board> GetGlobalRanks(const std::string& rankId, const StartIndex& startIndex = {}) {
    return SubGetRanks("/ranking/get/global", RANKS_TYPE::GLOBAL, rankId, startIndex);
  }
  static Promise<Board> GetFriendsRanks(const std::string& rankId, const StartIndex& startIndex = {}) {
    return SubGetRanks("/ranking/get/friends", RANKS_TYPE::FRIENDS, rankId, startIndex);
  }
  static Promise<Board> SubGetRanks(const std::string& route, RANKS_TYPE type, const std::string& rankId,
                                    const StartIndex& startIndex = {});

  /// "RANKS_", the board and the view.
  static std::string GetCacheKey(const std::string& rankId, RANKS_TYPE type);
};

}  // namespace Velkor::Services::MetaGame::Ranking
