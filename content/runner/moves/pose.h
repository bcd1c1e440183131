#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace content {

// Angles are degrees from the pose at rest, and mean the same on either side of the body.

struct ArmPose {
  /// Forward, and away from the body.
  float swing = 0, spread = 10;
  /// At the elbow, and how far the bent forearm is turned inward.
  float bend = 15, across = 0;
};

struct LegPose {
  /// Forward at the hip, and back at the knee.
  float swing = 0, bend = 0;
  /// How far the toes are pointed, and how far the leg is out to its side.
  float toes = 0, spread = 3;
};

/// The whole figure at one moment. `body`, `chest` and `head` bow forward, turn right and lean left.
struct Pose {
  /// Of the hips.
  engine::Vec3 shift;
  engine::Vec3 body, chest, head;
  ArmPose leftArm, rightArm;
  LegPose leftLeg, rightLeg;
  /// From 0, where cloth hangs, to 1, where it streams behind.
  float wind = 1;

  /// Left for right.
  Pose Mirrored() const;
  /// Turned further about the hips. Whole turns count, so 360 is a somersault.
  Pose Spun(float bow, float turn = 0, float lean = 0) const;
  Pose Shifted(engine::Vec3 offset) const;
  Pose Raised(float height) const { return Shifted(engine::kUp * height); }
  /// Raised or lowered until the lower foot is `clearance` above the ground.
  Pose Planted(float clearance = 0) const;
};

struct TimedPose {
  float seconds;
  Pose pose;
  engine::Ease ease = engine::Ease::Spline;
};

engine::Clip PoseClip(std::string name, const std::vector<TimedPose>& poses);
/// Flows through evenly spaced poses and back to the first, for ever.
engine::Clip PoseLoop(std::string name, float seconds, const std::vector<Pose>& poses);

}  // namespace content
