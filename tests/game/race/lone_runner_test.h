#pragma once

#include <string_view>

#include "content/course/piece.h"
#include "game/race/runner/player_behaviour.h"
#include "tests/support/engine_test.h"

/// The player's real runner with no game around it, on one piece of course between two plain roofs.
class LoneRunnerTest : public EngineTest {
 protected:
  struct Lap {
    double seconds = 0;
    int respawns = 0;
  };

  /// Starts afresh. The runner stands a little before the piece.
  void Lay(const content::Piece& piece);
  /// From the "parts" of a piece, as a table would have them.
  void Lay(std::string_view parts);

  game::PlayerBehaviour& runner() { return *_runner; }
  engine::Vec3 position() { return runner().transform().position(); }
  engine::Vec3 velocity();
  void StartFrom(engine::Vec3 position);
  [[nodiscard]] bool RunUntilState(game::PlayerState state);
  [[nodiscard]] bool RunPast(float z);

  /// Checks the rules that only running can: that from wherever a runner is put down it gets further without
  /// steering, and that the racing line is safe, and faster than not steering.
  void ExpectRunnable(const content::Piece& piece, std::initializer_list<int> boostsOnEntry = {0});

  int respawns = 0;

 private:
  void ExpectProgressFrom(const content::Piece& piece, engine::Vec3 feet);
  Lap RunLap(const content::Piece& piece, bool steered, int boosts);

  engine::Ref<game::PlayerBehaviour> _runner;
};
