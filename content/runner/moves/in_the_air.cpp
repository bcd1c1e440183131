/*
 * Turns poses set by hand into clips for a runner off the ground: jump tricks, soaring, falling,
 * hanging from a cable and the winning leap. Each trick goes through one of two builders, which
 * share a take-off, a length and an opening-out into kGlide, and differ in whether the hips make
 * whole turns in between. Soaring starts from almost that same glide.
 */
#include "content/runner/moves/air_poses.h"
#include "content/runner/moves/moves.h"

namespace content::moves {
namespace {

using engine::Clip;

/// A little less than the shortest jump lasts, so that every trick is finished before the landing.
constexpr float kTrickSeconds = .72f;

/// Takes off, holds a shape at the top of the jump, and opens out.
Clip Shape(std::string name, const Pose& shape) {
  // The second key of the shape bows 6 degrees further and sits .04 higher, so the figure keeps
  // drifting through the hold instead of freezing.
  return PoseClip(std::move(name), {{0, kSpring},
                                    {.22f, shape, engine::Ease::Out},
                                    {.48f, shape.Spun(6).Raised(.04f), engine::Ease::InOut},
                                    {kTrickSeconds, kGlide, engine::Ease::InOut}});
}

/// Takes off, turns by `spin` in a shape, and opens out.
Clip Spin(std::string name, const Pose& shape, engine::Vec3 spin) {
  const auto at = [&](const Pose& pose, float part) {
    return pose.Spun(spin.x * part, spin.y * part, spin.z * part);
  };
  // The turn is fastest in the middle: a front flip has spun 58 degrees at .16 seconds, 173 at .32
  // and 288 at .48, which leaves 72 for the slower last .24 seconds. Each spin that Jumps passes
  // is made of whole turns, so kGlide with the full spin looks the same as kGlide without it.
  return PoseClip(std::move(name), {{0, kSpring},
                                    {.16f, at(shape, .16f).Raised(.15f)},
                                    {.32f, at(shape, .48f).Raised(.25f)},
                                    {.48f, at(shape, .8f).Raised(.15f)},
                                    {kTrickSeconds, at(kGlide, 1)}});
}

const Pose kLeap{.body = {10, -14, 0},
                 .chest = {0, 26, 0},
                 .head = {-10, -12, 0},
                 .leftArm = {95, 58, 30},
                 .rightArm = {-55, 52, 15},
                 .leftLeg = {-48, 42, 45, 8},
                 .rightLeg = {98, 18, 20, 8}};

const Pose kHeelGrab{.body = {-4, 18, -16},
                     .chest = {-22, 14, -12},
                     .head = {8, -24, 14},
                     .leftArm = {10, 150, 15},
                     .rightArm = {-48, 18, 10},
                     .leftLeg = {12, 118, 35, 12},
                     .rightLeg = {-14, 132, 35, 16}};

// The chest and head bend back 50 of the 52 degrees that the hips bow, so the face looks ahead
// while the body lies forward.
const Pose kSwan{.body = {52, 0, 0},
                 .chest = {-24, 0, 0},
                 .head = {-26, 0, 0},
                 .leftArm = {-34, 76, 6},
                 .rightArm = {-34, 76, 6},
                 .leftLeg = {-14, 22, 50, 2},
                 .rightLeg = {-14, 48, 50, 2}};

}  // namespace

std::vector<Clip> Jumps() {
  return {Shape("Leap", kLeap),
          Shape("Tuck", kTuck.Spun(-16).Raised(.15f)),
          Shape("Heel Grab", kHeelGrab),
          Shape("Swan", kSwan),
          Spin("Front Flip", kTuck, {360, 0, 0}),
          Spin("Back Flip", kTuck, {-360, 0, 0}),
          Spin("Cartwheel", kStar, {0, 0, -360}),
          Spin("Twist", kPencil.Spun(8), {0, 720, 0}),
          Spin("Corkscrew", kPencil, {360, -360, 0})};
}

Clip Soar() {
  // Mirroring swaps the limbs, but kGlide has no lean to swap, so the copy is given one. The body
  // then rocks between 4 and -4 degrees, .55 seconds each way.
  Pose other = kGlide.Mirrored();
  other.body.z = -4;
  return PoseLoop("Soar", 1.1f, {kGlide.Spun(0, 0, 4), other});
}

Clip Fall() {
  // The arms circle and the legs pedal.
  const auto flail = [](ArmPose left, ArmPose right, LegPose leftLeg, LegPose rightLeg, float lean) {
    // A wind of 2 goes past full streaming: PoseClip turns it into 44 degrees for the cape and 24
    // for the ribbon.
    return Pose{.body = {12, 0, lean},
                .chest = {4, 0, -lean},
                .head = {8, 0, 0},
                .leftArm = left,
                .rightArm = right,
                .leftLeg = leftLeg,
                .rightLeg = rightLeg,
                .wind = 2};
  };
  const Pose reach = flail({-25, 125, 25}, {25, 100, 40}, {58, 50, 5, 10}, {6, 62, 30, 10}, 4);
  const Pose pass = flail({0, 138, 20}, {0, 88, 35}, {30, 26, 15, 10}, {40, 92, 20, 10}, 0);
  // Half of the cycle is set by hand; in the mirrored half each limb does what its opposite has
  // just done.
  return PoseLoop("Fall", .62f, {reach, pass, reach.Mirrored(), pass.Mirrored()});
}

Clip ZipLine() {
  // The runner's origin rides the cable, so the figure hangs below it, swung out to where the cable does not
  // hide it.
  const auto hang = [](float sway) {
    // The sway moves the hips, the lean and the free limbs, but not the right arm, which stays up
    // at 184 degrees to hold on.
    return Pose{.shift = {-.48f + .06f * sway, -1.04f, -.22f},
                .body = {16, 0, -20 + 4 * sway},
                .chest = {-8, 0, 7},
                .head = {-10, 0, 22},
                .leftArm = {-20, 62 + 8 * sway, 30},
                .rightArm = {184, 14, 0},
                .leftLeg = {30 + 12 * sway, 85, 35, 8},
                .rightLeg = {-10 - 10 * sway, 40, 40, 6},
                .wind = 1.8f};
  };
  return PoseLoop("Zipline", .7f, {hang(-1), hang(1)});
}

Clip Victory() {
  const Pose gather{.body = {20, 0, 0},
                    .chest = {14, 0, 0},
                    .leftArm = {10, 30, 110},
                    .rightArm = {10, 30, 110},
                    .leftLeg = {70, 85, -25},
                    .rightLeg = {40, 95, 10}};
  // Not planted, because Planted would cancel the shift of .18 that lifts the figure.
  const Pose joy{.shift = {0, .18f, 0},
                 .body = {0, 0, -3},
                 .chest = {-12, 0, 3},
                 .head = {-6, 0, 7},
                 .leftArm = {12, 136, 14},
                 .rightArm = {12, 130, 20},
                 .leftLeg = {-6, 14, 45, 7},
                 .rightLeg = {58, 112, 35, 12}};
  // Two keys with the same crouch hold it for .08 seconds before the leap.
  return PoseClip("Victory",
                  {{0, gather.Planted()}, {.08f, gather.Planted()}, {.36f, joy, engine::Ease::Out}});
}

}  // namespace content::moves
