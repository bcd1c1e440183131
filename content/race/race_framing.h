#pragma once

#include "engine/scene/behaviour.h"

namespace game {
class PlayerBehaviour;
}

namespace content {

/// On the main camera, whose mount is placed for the menu. For as long as a race runs it moves in and looks
/// up, so that the view is filled by the way ahead and not by the roof behind, and it leans out from a wall
/// that the runner is on.
class RaceFraming final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<game::PlayerBehaviour> _runner;

 private:
  void OnAfterFrame() override;

  /// From 0, in the menu, to 1.
  float _racing = 0;
  /// From -1, for a wall on the left, to 1.
  float _wallSide = 0;
};

}  // namespace content
