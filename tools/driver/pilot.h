#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class ScriptedRun;
}
namespace game {
class PlayerBehaviour;
}

namespace driver {

enum class Pilot {
  Steer,  ///< follows the fastest line of each piece
  Idle,   ///< never drags
};

/// A finger that keeps a runner on the racing line of whatever course is standing. It sees what a player
/// sees, and acts only through the pointer.
class LineFollower {
 public:
  /// The pointer must be held at `anchor`, where it went down.
  LineFollower(engine::ScriptedRun& run, const game::PlayerBehaviour& runner, engine::Vec2 anchor);

  /// Moves the pointer, and runs one frame.
  void SteerFrame();

 private:
  const engine::Vec3* NextPoint() const;

  engine::ScriptedRun& _run;
  const game::PlayerBehaviour& _runner;
  engine::Vec2 _anchor;
  /// In the world, from the start on.
  std::vector<engine::Vec3> _line;
  /// Where the runner was at the last frame; the runner may be put anywhere before the first.
  float _lastZ = -std::numeric_limits<float>::infinity();
  /// After a respawn the line may lie on a way that cannot be reached from there; every course lets a runner
  /// that does not steer get further, so the finger keeps still until the runner is back on the line.
  float _keepStillUntilZ = -std::numeric_limits<float>::infinity();
};

}  // namespace driver
