#pragma once

#include "content/runner/moves/pose.h"

// The shapes that jumps and vaults pass through.
namespace content::moves {

/// Stretched out at take-off, the right knee driving.
inline const Pose kSpring{.body = {8, 0, 0},
                          .chest = {-6, 10, 0},
                          .head = {-8, -8, 0},
                          .leftArm = {115, 22, 45},
                          .rightArm = {-45, 28, 40},
                          .leftLeg = {-18, 14, 45},
                          .rightLeg = {85, 100, 20}};

/// Rolled into a ball, hands on the shins.
inline const Pose kTuck{.body = {14, 0, 0},
                        .chest = {34, 0, 0},
                        .head = {16, 0, 0},
                        .leftArm = {48, 26, 62, 40},
                        .rightArm = {48, 26, 62, 40},
                        .leftLeg = {122, 138, 30, 12},
                        .rightLeg = {122, 138, 30, 12}};

/// Straight and narrow, for twisting.
inline const Pose kPencil{.leftArm = {28, 14, 128, 50},
                          .rightArm = {28, 14, 128, 50},
                          .leftLeg = {0, 8, 45, -1},
                          .rightLeg = {8, 24, 45, -1}};

inline const Pose kStar{.chest = {-12, 0, 0},
                        .head = {-10, 0, 0},
                        .leftArm = {0, 128, 8},
                        .rightArm = {0, 128, 8},
                        .leftLeg = {4, 6, 40, 42},
                        .rightLeg = {4, 6, 40, 42}};

/// Opened out again, arms wide and legs apart, looking for the ground.
inline const Pose kGlide{.body = {10, 0, 0},
                         .chest = {2, 0, 0},
                         .head = {-4, 0, 0},
                         .leftArm = {-18, 66, 48, -20},
                         .rightArm = {16, 78, 52, -35},
                         .leftLeg = {58, 72, 15, 9},
                         .rightLeg = {0, 62, 35, 9}};

}  // namespace content::moves
