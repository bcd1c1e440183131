#pragma once

#include <optional>
#include <string>

#include "sdk/monetization/analytics/analytics_provider.h"

namespace Velkor::Services::ExternalServices::Analytics {

enum class COMPLETION_STATUS { FAIL, COMPLETE };

/// The events of the play loop. For each mode it counts *attempts* at the first level not yet cleared and
/// *retries* of cleared ones, and saves both at the end of every game.
class HyperCasualGameEvents {
 public:
  static constexpr const char* PLAY_SKIN = "play skin";
  static constexpr const char* GAME_STARTED = "start game";
  static constexpr const char* GAME_ENDED = "end game";
  static constexpr const char* GAME_ATTEMPT = "game attempt";
  static constexpr const char* GAME_REACHED = "game reached";
  static constexpr const char* GAME_RETRY = "game retry";
  static constexpr const char* GAME_SCORE = "game score";
  static constexpr const char* GAME_TIME = "game time";

  static void StartGame(const std::string& modeName, int level,
                        const std::optional<std::string>& skinName = {},
                        const EventParameters& customParameters = {});
  /// Of the game that was started last. Without one, it warns and sends nothing.
  static void EndGame(COMPLETION_STATUS status, float score, const std::optional<std::string>& deathItem = {},
                      int completion = 0, const EventParameters& customParameters = {});
};

}  // namespace Velkor::Services::ExternalServices::Analytics

namespace Velkor {
using Services::ExternalServices::Analytics::COMPLETION_STATUS;
using Services::ExternalServices::Analytics::HyperCasualGameEvents;
}  // namespace Velkor
