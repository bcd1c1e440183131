/*
 * Makes the clips that take a runner past an obstacle: one slide beneath it and six vaults over
 * it. They all start and end in a running pose and last equally long, so that whichever is picked
 * fits the same stretch of the race. Vault sets the timing and heights and the poses below give
 * each its character, while Slide keeps its own times. Vaults hands them out as one list.
 */
#include "content/runner/moves/air_poses.h"
#include "content/runner/moves/moves.h"

namespace content::moves {
namespace {

using engine::Clip;

/// A runner sees an obstacle about this long before it is there, at any speed. Its body goes straight
/// through: only the figure rises or ducks.
constexpr float kReachSeconds = .38f;
// Twice the reach, so the obstacle is met at the very middle of a clip.
constexpr float kVaultSeconds = .76f;

/// Springs, passes through three poses above the obstacle, and runs on, having turned by `spin`.
Clip Vault(std::string name, const Pose& rising, const Pose& over, const Pose& falling,
           engine::Vec3 spin = {}) {
  // The keys fall at 0, .09, .24, .38, .53 and .76 seconds, and the figure is highest at .38, over
  // the obstacle. The last pose keeps the whole spin: 360 degrees looks like 0, but going back to
  // 0 would unwind the turn on landing.
  return PoseClip(std::move(name), {{0, RunPose(1)},
                                    {.09f, kSpring.Raised(.15f)},
                                    {kReachSeconds - .14f, rising.Raised(.72f)},
                                    {kReachSeconds, over.Raised(.95f)},
                                    {kReachSeconds + .15f, falling.Raised(.7f)},
                                    {kVaultSeconds, RunPose(0).Spun(spin.x, spin.y, spin.z)}});
}

Clip Slide() {
  const Pose low{.shift = {0, -.63f, 0},
                 .body = {-66, 36, -8},
                 .chest = {4, 0, 0},
                 .head = {24, -24, 0},
                 .leftArm = {35, 62, 50},
                 .rightArm = {-18, 48, 18},
                 .leftLeg = {20, 6, 25, 6},
                 .rightLeg = {48, 88, 30, 20},
                 .wind = 0};
  const Pose rising{.body = {-10, 16, 0},
                    .chest = {24, 0, 0},
                    .leftArm = {50, 35, 70},
                    .rightArm = {-30, 40, 40},
                    .leftLeg = {50, 110, 10},
                    .rightLeg = {70, 70, -5}};
  // The figure is down from .17 to .54 seconds, on both sides of the .38 at which the obstacle
  // comes. The small turn between the two low keys keeps it from freezing there.
  return PoseClip("Slide", {{0, RunPose(7)},
                            {.17f, low, engine::Ease::Out},
                            {.54f, low.Spun(-3, 8), engine::Ease::Linear},
                            {.65f, rising.Planted(), engine::Ease::In},
                            {kVaultSeconds, RunPose(0), engine::Ease::Out}});
}

// Both sides have the same angles, so the pose can lead into any vault that goes straight over;
// three of them start from it.
const Pose kDive{.body = {72, 0, 0},
                 .chest = {0, 0, 0},
                 .head = {-38, 0, 0},
                 .leftArm = {128, 16, 10},
                 .rightArm = {128, 16, 10},
                 .leftLeg = {-6, 28, 45, 8},
                 .rightLeg = {-6, 28, 45, 8}};

/// Hands on the obstacle, and the knees coming through between them.
const Pose kSquat{.body = {48, 0, 0},
                  .chest = {18, 0, 0},
                  .head = {-40, 0, 0},
                  .leftArm = {48, 18, 6},
                  .rightArm = {48, 18, 6},
                  .leftLeg = {125, 135, 25, 14},
                  .rightLeg = {125, 135, 25, 14}};

/// On the left hand, the legs swung out to the right.
const Pose kSideways{.shift = {.1f, -.12f, 0},
                     .body = {6, 0, 66},
                     .chest = {8, 0, -12},
                     .head = {0, 0, -30},
                     .leftArm = {8, 58, 4},
                     .rightArm = {0, 105, 25},
                     .leftLeg = {52, 62, 35, -6},
                     .rightLeg = {24, 16, 40, 18}};

// The one pose here with a leading leg: the right is stretched out in front while the left trails,
// folded, and the left arm reaches forward to balance them.
const Pose kHurdle{.shift = {0, -.15f, 0},
                   .body = {24, -10, 0},
                   .chest = {20, 18, 0},
                   .head = {-32, -8, 0},
                   .leftArm = {118, 12, 15},
                   .rightArm = {-45, 42, 65},
                   .leftLeg = {-8, 108, 25, 68},
                   .rightLeg = {112, 6, 0, 4}};

// Hands down as in the squat, but the legs are nearly straight and spread by 68 instead of 14, to
// pass outside the obstacle.
const Pose kStraddle{.shift = {0, -.1f, 0},
                     .body = {26, 0, 0},
                     .chest = {20, 0, 0},
                     .head = {-34, 0, 0},
                     .leftArm = {42, 2, 4},
                     .rightArm = {42, 2, 4},
                     .leftLeg = {62, 6, 35, 68},
                     .rightLeg = {62, 6, 35, 68}};

}  // namespace

std::vector<Clip> Vaults() {
  // Where a vault turns right round, its angles only grow: the handspring goes through 22, 185,
  // 285 and 360, and the spin through 70, 180, 300 and 360. A smaller number in between would turn
  // the figure back.
  return {Slide(),
          Vault("Squat Vault", kDive, kSquat, kGlide.Spun(-14)),
          Vault("Speed Vault", kSideways.Spun(0, 0, -22), kSideways, kGlide.Spun(0, 0, 24)),
          Vault("Hurdle", kHurdle.Spun(-10), kHurdle, kGlide.Mirrored()),
          Vault("Leapfrog", kDive.Spun(-30), kStraddle, kStar.Spun(6)),
          Vault("Handspring", kDive.Spun(22), kStar.Spun(185).Raised(.3f), kTuck.Spun(285), {360, 0, 0}),
          Vault("Spin Vault", kSideways.Mirrored().Spun(0, 70, 25), kSideways.Mirrored().Spun(0, 180),
                kGlide.Spun(0, 300, -20), {0, 360, 0})};
}

}  // namespace content::moves
