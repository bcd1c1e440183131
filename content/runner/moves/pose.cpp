/*
 * Derives new poses from a pose and turns lists of timed poses into clips with a track for each
 * joint. PoseLoop spaces its poses and hands them to PoseClip, which reads each joint's angles out
 * of every pose. Planting a pose and animating it go through the same thigh angles and the same
 * order of joints, so a change to one must be made to the other.
 */
#include "content/runner/moves/pose.h"

#include "content/runner/figure/skeleton.h"

namespace content {
namespace {

using engine::FromEuler;
using engine::Quat;
using engine::Vec3;

// A positive angle about x bows the trunk forward but would carry a hanging leg back, hence the
// minus. `side` flips the spread, so that positive is outward on both legs.
Vec3 ThighAngles(const LegPose& leg, float side) { return {-leg.swing, 0, leg.spread * side}; }

/// The height of a shoe's heel or toe, whichever is lower.
float SoleHeight(const Pose& pose, const LegPose& leg, float side) {
  const Vec3 hips = RestPosition(Joint::Hips);
  const Vec3 hip = RestPosition(OnSide(Joint::LeftThigh, side));
  const Vec3 knee = RestPosition(OnSide(Joint::LeftShin, side));
  const Vec3 ankle = RestPosition(OnSide(Joint::LeftFoot, side));
  const Quat body = FromEuler(pose.body);
  const Quat thigh = body * FromEuler(ThighAngles(leg, side));
  const Quat shin = thigh * FromEuler({leg.bend, 0, 0});
  const Quat foot = shin * FromEuler({leg.toes, 0, 0});
  // Each bone's offset at rest is turned by all the joints above it. A pose with no shift and no
  // angles gives the ankle's height at rest, and a sole at 0.
  const Vec3 posedAnkle =
      hips + pose.shift + body * (hip - hips) + thigh * (knee - hip) + shin * (ankle - knee);
  constexpr float kHeel = -.06f, kToe = .17f;
  return posedAnkle.y + std::min((foot * Vec3(0, -ankle.y, kHeel)).y, (foot * Vec3(0, -ankle.y, kToe)).y);
}

}  // namespace

Pose Pose::Mirrored() const {
  // Mirroring left to right keeps a bow but reverses turns and leans, while a shift changes only
  // in x. Limb angles mean the same on either side, so the limbs just trade places.
  const Vec3 flip(1, -1, -1);
  return {shift * -flip, body * flip, chest * flip, head * flip, rightArm, leftArm, rightLeg, leftLeg, wind};
}

Pose Pose::Spun(float bow, float turn, float lean) const {
  Pose spun = *this;
  spun.body += Vec3(bow, turn, lean);
  return spun;
}

Pose Pose::Shifted(Vec3 offset) const {
  Pose shifted = *this;
  shifted.shift += offset;
  return shifted;
}

Pose Pose::Planted(float clearance) const {
  // The soles rise exactly as far as the hips, so one correction is enough: a lowest point at -.05
  // with a clearance of .08 raises the pose by .13. Any height given to the pose before is lost.
  return Raised(clearance -
                std::min(SoleHeight(*this, leftLeg, kLeftSide), SoleHeight(*this, rightLeg, kRightSide)));
}

engine::Clip PoseClip(std::string name, const std::vector<TimedPose>& poses) {
  const auto keysOf = [&](auto read) {
    engine::Keyframes keys;
    // Keys hold angles in degrees, not rotations, which is what lets 360 differ from 0.
    for (const auto& [seconds, pose, ease] : poses) keys.push_back({seconds, Vec3(read(pose)), ease});
    return keys;
  };
  engine::Clip clip(std::move(name));
  const auto turn = [&](Joint joint, auto read) { clip.Turn(PathOf(joint), keysOf(read)); };

  clip.Move(PathOf(Joint::Hips), keysOf([](const Pose& p) { return p.shift; }));
  turn(Joint::Hips, [](const Pose& p) { return p.body; });
  turn(Joint::Chest, [](const Pose& p) { return p.chest; });
  turn(Joint::Head, [](const Pose& p) { return p.head; });
  turn(Joint::Cape, [](const Pose& p) { return Vec3(22 * p.wind, 0, 0); });
  turn(Joint::Ribbon, [](const Pose& p) { return Vec3(std::lerp(-68.f, -22.f, p.wind), 0, 0); });
  for (float side : kSides) {
    // Pointers to members let one set of readers below serve both sides.
    const auto arm = side < 0 ? &Pose::leftArm : &Pose::rightArm;
    const auto leg = side < 0 ? &Pose::leftLeg : &Pose::rightLeg;
    const auto turnLimb = [&](Joint left, auto limb, auto read) {
      turn(OnSide(left, side), [&](const Pose& p) { return read(p.*limb); });
    };
    turnLimb(Joint::LeftArm, arm, [&](const ArmPose& a) { return Vec3(-a.swing, 0, a.spread * side); });
    turnLimb(Joint::LeftForearm, arm, [&](const ArmPose& a) { return Vec3(-a.bend, -a.across * side, 0); });
    turnLimb(Joint::LeftThigh, leg, [&](const LegPose& l) { return ThighAngles(l, side); });
    turnLimb(Joint::LeftShin, leg, [](const LegPose& l) { return Vec3(l.bend, 0, 0); });
    turnLimb(Joint::LeftFoot, leg, [](const LegPose& l) { return Vec3(l.toes, 0, 0); });
  }
  return clip;
}

engine::Clip PoseLoop(std::string name, float seconds, const std::vector<Pose>& poses) {
  std::vector<TimedPose> timed;
  const float interval = seconds / static_cast<float>(poses.size());
  // The size before the push serves as the index: four poses in .4 seconds fall at 0, .1, .2 and
  // .3.
  for (const Pose& pose : poses) timed.push_back({interval * static_cast<float>(timed.size()), pose});
  // Closes the loop at .4 in that example, with the first pose again. `poses` must not be empty.
  timed.push_back({seconds, poses.front()});
  engine::Clip clip = PoseClip(std::move(name), timed);
  clip.Looping();
  return clip;
}

}  // namespace content
