/*
 * Makes the clips in which a runner poses: waiting, waving, twirling, showing its back and
 * cheering. Nearly everything is put together from two poses, Standing, which is planted on the
 * ground at any depth of crouch, and Hop, which is lifted by its own shift. Turns are added with
 * Spun and build up from key to key, so a finished turn stays at 360.
 */
#include "content/runner/moves/moves.h"

namespace content::moves {
namespace {

using engine::Clip;

constexpr ArmPose kHandOnHip{-14, 46, 92, 82};

/// Standing with the knees bent by `dip`, from 0 to 1.
Pose Standing(ArmPose left, ArmPose right, float dip = 0, float sway = 0) {
  // With no dip the angles cancel, -4 + 8 - 4 = 0, and the shoe lies flat. At a full dip, 6 - 38 +
  // 70 - 26 = 12 degrees tip the heel up, and Planted rests the figure on its toes.
  const LegPose leg{4 + 34 * dip, 8 + 62 * dip, -4 - 22 * dip, 8};
  return Pose{.shift = {.03f * sway, 0, 0},
              .body = {6 * dip, 0, 2 * sway},
              .chest = {-4 + 14 * dip, 0, -5 * sway},
              .head = {-10 * dip, 0, -5 * sway},
              .leftArm = left,
              .rightArm = right,
              .leftLeg = leg,
              .rightLeg = leg,
              .wind = .2f}
      .Planted();
}

Pose Crouch() { return Standing({-20, 22, 25}, {-20, 22, 25}, 1); }

Pose Hop(float armSpread) {
  return {.shift = {0, .16f, 0},
          .chest = {-10, 0, 0},
          .head = {-4, 0, 0},
          .leftArm = {8, armSpread, 10},
          .rightArm = {8, armSpread, 10},
          .leftLeg = {0, 10, 40, 8},
          .rightLeg = {35, 85, 35, 10},
          .wind = .8f};
}

}  // namespace

Clip Waiting(std::string name) {
  return PoseClip(std::move(name), {{0, Standing({0, 15, 18}, {0, 15, 18})}});
}

Clip Wave(std::string name) {
  const auto wave = [](float spread, float bend, float dip, float sway) {
    return Standing(kHandOnHip, {12, spread, bend, -80}, dip, sway);
  };
  const Pose out = wave(78, 62, .14f, -.4f);
  const Pose in = wave(92, 88, 0, -1);
  const Pose proud = Standing(kHandOnHip, kHandOnHip, 0, 0);
  // Twelve poses come every .25 seconds: six of waving, then hands on hips with a sway to either
  // side. The two poses with a spread of 48 lower and raise the arm in between.
  return PoseLoop(std::move(name), 3,
                  {out, in, out, in, out, in, wave(48, 70, .1f, 0), Standing(kHandOnHip, kHandOnHip, .25f, 1),
                   proud, Standing(kHandOnHip, kHandOnHip, .25f, -1), proud, wave(48, 70, .2f, .5f)});
}

// The keys are unevenly spaced, so this loops a PoseClip. The last crouch at 360 degrees looks
// like the first at 0, which hides the seam; the turn to -25 winds up for the spin.
Clip Twirl(std::string name) {
  // The hands never rest, so that trails keep flowing from them.
  return PoseClip(std::move(name), {{0, Crouch()},
                                    {.32f, Hop(145)},
                                    {.64f, Crouch()},
                                    {.96f, Hop(145).Mirrored()},
                                    {1.28f, Crouch().Spun(0, -25)},
                                    {1.52f, Hop(80).Spun(0, 110)},
                                    {1.76f, Hop(115).Spun(0, 270)},
                                    {2.1f, Crouch().Spun(0, 360)}})
      .Looping();
}

Clip ShowBack(std::string name) {
  const auto flex = [](float dip, float sway) {
    const ArmPose arm{0, 88 - 14 * dip, 84 + 40 * dip, -88};
    Pose pose = Standing(arm, arm, dip, sway).Spun(0, 172);
    // Replaces the chest's bow from Standing. Neither chest nor head counts towards the height of
    // the feet, so these changes cannot lift them.
    pose.chest.x = 2;
    pose.head.y = -62;
    return pose;
  };
  return PoseLoop(std::move(name), 1.8f, {flex(0, 0), flex(.25f, .8f), flex(0, 0), flex(.25f, -.8f)});
}

Clip Cheer(std::string name) {
  // The last two keys stay at 360, because a return to 0 would unwind the turn in full view.
  return PoseClip(std::move(name), {{0, Standing({}, {})},
                                    {.16f, Crouch()},
                                    {.42f, Hop(100).Spun(0, 200)},
                                    {.66f, Hop(140).Spun(0, 360)},
                                    {.86f, Standing({10, 125, 30}, {10, 125, 30}, .5f).Spun(0, 360)},
                                    {1.1f, Standing({}, {}).Spun(0, 360)}});
}

}  // namespace content::moves
