#pragma once

#include <vector>

#include "content/runner/moves/pose.h"
#include "engine/animation/animator_graph.h"

namespace content {

/// Every move of a runner, in the race and in the shop, and the parameters that call for each.
engine::SharedAnimatorGraph RunnerGraph();

namespace moves {

// On foot. Effort runs from 0, the first pace, to 1, a flat-out sprint.
engine::Clip Idle();
engine::Clip Run(std::string name, float effort);
/// One of the eight poses of a run, from the right heel's strike on.
Pose RunPose(int phase, float effort = 0.5f);
engine::Clip Land();
engine::Clip WallRun(float wallSide);
engine::Clip Climb();
engine::Clip PullUp();
/// Pulls up with both hands on its head, before the finish's slow motion stops time.
engine::Clip Defeat();

// In the air.
std::vector<engine::Clip> Jumps();
engine::Clip Soar();
engine::Clip Fall();
engine::Clip ZipLine();
/// Reaches its height just as the finish's slow motion stops time.
engine::Clip Victory();

/// The slide, then the six vaults.
std::vector<engine::Clip> Vaults();

// On show.
engine::Clip Waiting(std::string name);
engine::Clip Wave(std::string name);
engine::Clip Twirl(std::string name);
engine::Clip ShowBack(std::string name);
engine::Clip Cheer(std::string name);

}  // namespace moves
}  // namespace content
