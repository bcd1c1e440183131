#pragma once

#include <string>
#include <vector>

#include "engine/storage/data_value.h"

namespace content {

/// A box with its sides along the axes.
struct Extent {
  engine::Vec3 min{0}, max{0};

  engine::Vec3 centre() const { return (min + max) / 2.f; }
  engine::Vec3 size() const { return max - min; }
  /// Seen from above.
  bool Covers(float x, float z) const { return x >= min.x && x <= max.x && z >= min.z && z <= max.z; }
};

/// A stretch of course as its table describes it, with every measure worked out. It begins at the origin and
/// runs along +Z. `docs/courses.md` gives the format and the rules.
struct Piece {
  enum class Use { Tutorial, Normal, Town };

  struct Solid {
    enum class Kind { Roof, Block, Wall };

    Kind kind;
    Extent box;
    /// Where a runner who last touched it comes back after a fall, on the ground.
    engine::Vec3 respawn{0};
    /// How much of its near face has to be climbed; 0 when a jump gets a runner onto it.
    float climbHeight = 0;
    /// The next stretch of course begins where it ends.
    bool last = false;
  };

  /// What stands on a roof and stops nobody.
  struct Prop {
    enum class Kind { Vault, Slide, Boost, Pad };

    Kind kind;
    /// What it takes up of the roof; it has no height.
    Extent footprint;
  };

  struct ZipLine {
    engine::Vec3 from, to;
    /// Above the roof under each end, or above the fog where there is none.
    float fromHeight, toHeight;
  };

  /// Throws `engine::DataError` when the entry is malformed or breaks a rule.
  static Piece Read(const engine::DataValue& entry, Use use);

  std::string name;
  std::vector<Solid> solids;
  std::vector<Prop> props;
  std::vector<ZipLine> zipLines;
  /// On the ground.
  std::vector<engine::Vec3> spawns;
  /// The fastest way through: each point's x is to be held until its z.
  std::vector<engine::Vec3> line;
  engine::Vec3 end{0};
};

}  // namespace content
