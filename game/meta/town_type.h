#pragma once

namespace game {

/// What a shop item is for, and where a daily race is run.
enum class TownType {
  Rewarded,  ///< earned by watching an ad
  Default,   ///< bought with coins or found in a chest
  NewYork,
  Paris,
  Tokyo,
  Rio,
};

}  // namespace game
