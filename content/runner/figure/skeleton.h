#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace content {

/// How far a runner's origin is above its soles.
inline constexpr float kOriginHeight = 0.55f;

/// The joints that every skin shares. At rest the figure stands on y = 0 and faces +Z, arms hanging, and no
/// joint is turned. Each right joint follows its left one.
enum class Joint {
  Hips,
  Chest,
  Head,
  LeftArm,
  RightArm,
  LeftForearm,
  RightForearm,
  LeftHand,
  RightHand,
  LeftThigh,
  RightThigh,
  LeftShin,
  RightShin,
  LeftFoot,
  RightFoot,
  // What swings in the wind, on the skins that have it.
  Tail,
  TailEnd,
  Cape,
  CapeEnd,
  Ribbon,
  RibbonEnd,
  Ears,
  LeftWing,
  RightWing,
};

/// The sign of x on the figure's left and on its right.
inline constexpr float kLeftSide = -1;
inline constexpr float kRightSide = 1;
inline constexpr float kSides[] = {kLeftSide, kRightSide};

constexpr Joint OnSide(Joint left, float side) { return side < 0 ? left : Joint{static_cast<int>(left) + 1}; }

engine::Vec3 RestPosition(Joint joint);
/// From the object that was given the skeleton.
std::string PathOf(Joint joint);

/// Adds the joints' objects, standing `kOriginHeight` below `root`, and returns them in the order of `Joint`.
std::vector<engine::Ref<engine::SceneObject>> AddSkeleton(engine::SceneObject& root);

}  // namespace content
