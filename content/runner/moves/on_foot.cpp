/*
 * Makes the clips for a runner on the ground, on a wall and at a lost finish, around one computed
 * running cycle. Run and WallRun loop through all eight phases of it, while Land, PullUp and
 * Defeat borrow a single phase to join the run at their end or start. Within a phase a table sets
 * the legs, and two cosines of the same angle move the hips, chest, head and arms, which keeps the
 * whole figure in step.
 */
#include "content/runner/figure/skeleton.h"
#include "content/runner/moves/moves.h"

namespace content::moves {
namespace {

constexpr int kRunPhases = 8;

/// One leg's round, measured from the vertical: strike, bear, push, trail, fold, pass, drive, reach.
constexpr LegPose kStride[kRunPhases] = {{34, 16, 2},    {14, 44, -28}, {-26, 16, 14}, {-40, 52, 38},
                                         {-24, 108, 34}, {16, 130, 26}, {62, 108, 12}, {60, 52, 2}};
/// The hips' height through one step: down as the leg bears, up in flight.
constexpr float kBounce[kRunPhases / 2] = {-.02f, -.05f, .01f, .065f};

LegPose StrideLeg(int phase, float reach, float lean) {
  // The remainder lets the left leg ask for phase + 4, which runs up to 11. A phase must not be
  // negative, since the remainder would be too.
  LegPose leg = kStride[phase % kRunPhases];
  // The thighs turn with the hips, so adding the hips' bow cancels it and keeps the table's angles
  // true to the vertical. At effort .6 the reach is 1.15 and the lean 18: the strike's 34 becomes
  // 57.1, of which 18 only undo the bow.
  leg.swing = leg.swing * reach + lean;
  // Replaces the spread from the table, so that a folded leg passes wide of the other: 2.7 degrees
  // at a bend of 16, 7.9 at 130.
  leg.spread = 2 + leg.bend / 22;
  return leg;
}

/// `drive` runs from -1, elbow high behind, to 1, fist before the chin.
ArmPose PumpingArm(float drive, float effort) {
  // At full effort the swing goes from -80 behind to 68 in front, while the elbow closes from 60
  // to 108 degrees and the forearm turns inward.
  return {.swing = -6 + drive * (52 + 22 * effort),
          .spread = 27 - 6 * drive,
          .bend = 84 + 24 * drive,
          .across = 6 + 10 * drive};
}

std::vector<Pose> RunPoses(float effort) {
  std::vector<Pose> poses;
  for (int phase = 0; phase < kRunPhases; ++phase) poses.push_back(RunPose(phase, effort));
  return poses;
}

/// The right hand high, and the left knee up to meet it.
Pose ClimbingReach() {
  return {.shift = {.03f, .05f, .18f},
          .body = {6, 0, 5},
          .chest = {0, -8, 7},
          .head = {-24, 6, -8},
          .leftArm = {38, 34, 112},
          .rightArm = {152, 16, 12},
          .leftLeg = {92, 112, -10, 24},
          .rightLeg = {22, 22, 10, 6},
          .wind = .2f};
}

}  // namespace

engine::Clip Idle() {
  const auto stance = [](float dip, float sway, float look) {
    // The angles keep the shoes flat: bow - swing + bend + toes is 3 - 9 + 12 - 6 = 0 when
    // standing and 3 - 23 + 40 - 20 = 0 at a full dip. Planted then lowers the hips by as much as
    // the bent knees take up.
    return Pose{.shift = {.02f * sway, 0, 0},
                .body = {3, 4 * sway, -1.5f * sway},
                .chest = {2 + 4 * dip, 3 * sway, 3 * sway},
                .head = {-5 - 2 * dip, look, -2 * sway},
                .leftArm = {-8 + 5 * dip, 19 - 4 * dip, 32 + 14 * dip, 12},
                .rightArm = {-8 + 5 * dip, 19 - 4 * dip, 32 + 14 * dip, 12},
                .leftLeg = {9 + 14 * dip, 12 + 28 * dip, -6 - 14 * dip, 8},
                .rightLeg = {9 + 14 * dip, 12 + 28 * dip, -6 - 14 * dip, 8},
                .wind = 0}
        .Planted();
  };
  // Bounces from foot to foot, with a glance at the rivals on either side.
  return PoseLoop("Idle", 4.8f,
                  {stance(0, 0, 0), stance(1, 1, 0), stance(0, 0, 0), stance(1, -1, 0), stance(0, 0, 30),
                   stance(1, 1, 34), stance(0, 0, 4), stance(1, -1, 0), stance(0, 0, 0), stance(1, 1, 0),
                   stance(0, 0, -30), stance(1, -1, -34)});
}

Pose RunPose(int phase, float effort) {
  const float lean = 9 + 15 * effort;
  const float reach = 1 + .25f * effort;
  const float angle = 2 * engine::kPi * static_cast<float>(phase) / kRunPhases;
  // 1 when the right knee is furthest ahead, a little before its heel strikes; and when the right leg bears.
  const float stride = std::cos(angle + .6f);
  // Peaks about one phase after the strike, since phases lie .785 radians apart.
  const float weight = std::cos(angle - .8f);
  // Repeats every four phases, because a step on either leg moves the hips up and down alike.
  const float bounce = kBounce[phase % (kRunPhases / 2)];
  // The left arm drives with the right leg and the right arm against it. The head adds the 40 *
  // bounce that the chest subtracts, which keeps the gaze steady.
  return {.shift = {.018f * weight, bounce - .02f * effort, 0},
          .body = {lean, -9 * stride, 2.5f * weight},
          .chest = {5 + 5 * effort - 40 * bounce, 24 * stride, -4 * weight},
          .head = {-lean * .8f + 40 * bounce, -12 * stride, weight},
          .leftArm = PumpingArm(stride, effort),
          .rightArm = PumpingArm(-stride, effort),
          .leftLeg = StrideLeg(phase + kRunPhases / 2, reach, lean),
          .rightLeg = StrideLeg(phase, reach, lean)};
}

engine::Clip Run(std::string name, float effort) {
  // From the first pace to a sprint, the time between two poses shrinks from .065 to .0475
  // seconds.
  return PoseLoop(std::move(name), std::lerp(.52f, .38f, effort), RunPoses(effort));
}

engine::Clip Land() {
  const Pose crouch{.body = {30, 0, 0},
                    .chest = {14, 0, 0},
                    .head = {-26, 0, 0},
                    .leftArm = {-25, 48, 40},
                    .rightArm = {20, 42, 55},
                    .leftLeg = {92, 108, -40, 10},
                    .rightLeg = {52, 112, -10, 8}};
  // The same crouch sinks from .08 above the ground onto it, then opens into phase 7, the reach
  // just before the right heel strikes.
  return PoseClip("Land", {{0, crouch.Planted(.08f)}, {.07f, crouch.Planted()}, {.18f, RunPose(7)}});
}

engine::Clip WallRun(float wallSide) {
  // Made for a wall on the right: the feet are on it, the body leans out, and the near hand skims it.
  std::vector<Pose> poses = RunPoses(.6f);
  for (Pose& pose : poses) {
    // The bounce now points mostly away from the wall: a rise of .05 moves the hips .03 out and
    // .035 up. Both values are worked out from the old shift before it is overwritten.
    pose.shift = {.13f - pose.shift.y * .6f, pose.shift.y * .7f, 0};
    // The chest and head take back 30 of these 42 degrees, so the head is more upright than the
    // hips.
    pose.body.z += 42;
    pose.chest.z -= 12;
    pose.head.z -= 18;
    pose.rightArm = {.swing = pose.rightArm.swing * .2f - 10, .spread = 72, .bend = 22};
    pose.leftArm.spread += 20;
    // Has to come last, since all the changes above assume a wall on the right.
    if (wallSide == kLeftSide) pose = pose.Mirrored();
  }
  return PoseLoop(wallSide == kLeftSide ? "Wall Run L" : "Wall Run R", .42f, poses);
}

engine::Clip Climb() {
  const Pose pull{.shift = {0, -.04f, .16f},
                  .body = {8, 0, 0},
                  .head = {-20, 0, 0},
                  .leftArm = {100, 44, 80},
                  .rightArm = {85, 22, 75},
                  .leftLeg = {58, 66, -5, 14},
                  .rightLeg = {56, 100, 20, 16},
                  .wind = .2f};
  // The mirrored half hands the reach to the left hand; a pose comes every .1 seconds.
  return PoseLoop("Climb", .4f, {ClimbingReach(), pull, ClimbingReach().Mirrored(), pull.Mirrored()});
}

engine::Clip PullUp() {
  const Pose grab{.shift = {0, 0, .18f},
                  .body = {6, 0, 0},
                  .head = {-20, 0, 0},
                  .leftArm = {148, 22, 18},
                  .rightArm = {148, 22, 18},
                  .leftLeg = {40, 50, 10, 8},
                  .rightLeg = {60, 85, 10, 8},
                  .wind = .2f};
  const Pose press{.shift = {0, 0, .12f},
                   .body = {24, 0, 0},
                   .chest = {18, 0, 0},
                   .head = {-25, 0, 0},
                   .leftArm = {15, 32, 70},
                   .rightArm = {15, 32, 70},
                   .leftLeg = {25, 35, 30, 5},
                   .rightLeg = {110, 125, 0, 28},
                   .wind = .4f};
  // The press already has the right knee high, and phase 6 is where the right leg drives, so the
  // run carries on from that knee.
  return PoseClip("Pull Up", {{0, grab}, {.2f, press}, {.36f, RunPose(6)}});
}

engine::Clip Defeat() {
  // The negative `across` turns the bent forearms outward, which brings the hands up to the head
  // instead of across the chest.
  const ArmPose clutching{38, 112, 104, -62};
  const Pose dismay{.body = {4, 0, 2},
                    .chest = {10, 0, 0},
                    .head = {24, 0, -8},
                    .leftArm = clutching,
                    .rightArm = clutching,
                    .leftLeg = {24, 30, -4, 8},
                    .rightLeg = {0, 32, 0, 8},
                    .wind = .2f};
  return PoseClip("Defeat", {{0, RunPose(0)}, {.32f, dismay.Planted(), engine::Ease::Out}});
}

}  // namespace content::moves
