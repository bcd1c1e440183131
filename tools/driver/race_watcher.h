/*
 * Declares the watcher of a single race, which keeps a record for each bot and running counts for
 * the whole field. It holds the player by reference, so the player must outlive its use.
 */
#pragma once

#include <vector>

#include "game/race/player_controller.h"
#include "game/race/runner/player_state.h"
#include "tools/driver/race_report.h"

namespace driver {

/// Takes notes on a race that has just begun, without touching it.
class RaceWatcher final : public engine::Tracked {
 public:
  explicit RaceWatcher(const game::PlayerController& manager);

  /// After each frame.
  void Watch();
  RaceReport Report() const;

 private:
  struct Bot {
    engine::Ref<game::PlayerBehaviour> runner;
    // Where the bot last counted as moving, which may be many frames ago.
    float z;
    double movedAt;
    float respawnZ = 0;
    int fallsThere = 0;
    bool stuck = false;
  };

  void WatchPlayer();
  void WatchBots();
  void NoteBoost(game::BoostType type);
  void NotePlayerRespawn() { ++_report.respawns; }
  void NoteBotRespawn(std::size_t index);

  game::PlayerBehaviour& _player;
  std::vector<Bot> _bots;
  RaceReport _report;
  // Set before the constructor's body runs, which gives it to each bot as its first movedAt.
  double _start = engine::Time::now();
  int _frames = 0;
  int _framesWithBots = 0;
};

}  // namespace driver
