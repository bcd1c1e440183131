/*
 * Eases the camera between its menu pose and its race pose, writing position and rotation afresh
 * from two blended values so that offsets never pile up.
 */
#include "content/race/race_framing.h"

#include "game/flow/game_controller.h"
#include "game/race/runner/player_behaviour.h"

namespace content {
namespace {

using engine::Vec3;

// Seen from the mount; turns are in degrees.
const Vec3 kRaceShift{0, 0.1f, 0.7f};
const Vec3 kRaceTurn{-3.5f, 0, 0};
// Multiplied by -1 for a wall on the left, which mirrors it.
const Vec3 kRightWallShift{-1.5f, 0, 0};
const Vec3 kRightWallTurn{0, 9, 4};
constexpr float kEaseRate = 4;

}  // namespace

void RaceFraming::OnAfterFrame() {
  const game::GameController& game = *game::GameController::Instance();
  const bool onWall = game.IsInGame() && _runner->state() == game::PlayerState::WALL_RUNNING;
  const float wallSide = _runner->wallOnRight() ? 1 : -1;
  // The menu comes with a cut.
  const float share = game.IsInMenu() ? 1 : 1 - std::exp(-kEaseRate * engine::Time::realDelta());
  // At a rate of 4, a frame of 1/60 s closes about 6% of the gap.
  _racing = engine::Lerp(_racing, game.IsInGame() ? 1.f : 0.f, share);
  _wallSide = engine::Lerp(_wallSide, onWall ? wallSide : 0.f, share);

  transform().SetLocalPosition(_racing * kRaceShift + _wallSide * kRightWallShift);
  transform().SetLocalRotation(engine::FromEuler(_racing * kRaceTurn + _wallSide * kRightWallTurn));
}

}  // namespace content
