#pragma once

#include "game/race/runner/player_behaviour.h"

// What courses and runners agree on.
namespace content {

inline constexpr int kRunnerLayer = 8;
inline constexpr int kGroundLayer = 9;
inline constexpr int kVaultLayer = 10;
inline constexpr int kCableLayer = 11;
inline constexpr int kSliderLayer = game::PlayerBehaviour::kSliderLayer;

inline constexpr int kRaceBots = 4;
inline constexpr int kChaseBots = 6;

/// Of a standing runner's origin above the ground.
inline constexpr float kRunnerHeight = 0.55f;
/// No runner steers further from the middle.
inline constexpr float kCourseHalfWidth = 9;
/// Of the roofs at the start, at the finish, and where pieces meet.
inline constexpr float kJointHalfWidth = 6;
/// No piece ends lower than it begins, so no roof of a whole course is lower than this either.
inline constexpr float kLowestRoof = -5;
inline constexpr float kRespawnHeight = -16;
/// A roof is the top of a building that reaches this far down, into the fog.
inline constexpr float kBuildingFoot = -40;

/// Names the layers, says which collide, and sets the gravity that courses are measured for.
void SetUpRacePhysics();

}  // namespace content
