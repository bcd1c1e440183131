#pragma once

namespace game {

enum class PlayerState {
  STANBY,        ///< waiting at the start
  RUNNING,       ///< on the ground
  JUMPING,       ///< in the air, and also on a zip-line or on the way to it
  WALL_RUNNING,  ///< along a wall on either side
  CLIMBING,      ///< straight up a wall
};

enum class BoostType { WALL_BOOST, JUMP_BOOST, SLIDER_BOOST, OBSTACLE_BOOST, TYROLIENNE_BOOST };

}  // namespace game
