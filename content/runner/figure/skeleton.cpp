/*
 * Keeps the table of joints and derives from it rest positions, object paths and the tree of scene
 * objects that a skin moves by. A `Joint` is used as an index into the table, and mesh bones use
 * the same numbers, so the table, the enum and the list from `AddSkeleton` must stay in one order.
 */
#include "content/runner/figure/skeleton.h"

#include <optional>

namespace content {
namespace {

// The position is measured from the ground between the feet, not from the parent. No parent means
// that the joint hangs from the root.
struct JointPlan {
  const char* name;
  std::optional<Joint> parent;
  float x, y, z;
};

using enum Joint;

// Rows follow the order of `Joint`, and a parent comes before its children.
constexpr JointPlan kJoints[] = {
    {"Hips", {}, 0, .80f, 0},
    {"Chest", Hips, 0, .94f, 0},
    {"Head", Chest, 0, 1.29f, 0},
    {"LeftArm", Chest, -.205f, 1.165f, 0},
    {"RightArm", Chest, .205f, 1.165f, 0},
    {"LeftForearm", LeftArm, -.205f, .94f, 0},
    {"RightForearm", RightArm, .205f, .94f, 0},
    {"LeftHand", LeftForearm, -.205f, .745f, 0},
    {"RightHand", RightForearm, .205f, .745f, 0},
    {"LeftThigh", Hips, -.095f, .75f, 0},
    {"RightThigh", Hips, .095f, .75f, 0},
    {"LeftShin", LeftThigh, -.095f, .43f, 0},
    {"RightShin", RightThigh, .095f, .43f, 0},
    {"LeftFoot", LeftShin, -.095f, .13f, 0},
    {"RightFoot", RightShin, .095f, .13f, 0},
    {"Tail", Hips, 0, .78f, -.12f},
    {"TailEnd", Tail, 0, .76f, -.36f},
    {"Cape", Chest, 0, 1.23f, -.13f},
    {"CapeEnd", Cape, 0, .84f, -.22f},
    {"Ribbon", Head, 0, 1.58f, -.27f},
    {"RibbonEnd", Ribbon, 0, 1.58f, -.43f},
    {"Ears", Head, 0, 1.68f, 0},
    {"LeftWing", Chest, -.12f, 1.14f, -.12f},
    {"RightWing", Chest, .12f, 1.14f, -.12f},
};

const JointPlan& PlanOf(Joint joint) { return kJoints[static_cast<int>(joint)]; }

}  // namespace

engine::Vec3 RestPosition(Joint joint) {
  const JointPlan& plan = PlanOf(joint);
  return {plan.x, plan.y, plan.z};
}

std::string PathOf(Joint joint) {
  const JointPlan& plan = PlanOf(joint);
  // The left hand gives "Hips/Chest/LeftArm/LeftForearm/LeftHand".
  return plan.parent ? PathOf(*plan.parent) + '/' + plan.name : plan.name;
}

std::vector<engine::Ref<engine::SceneObject>> AddSkeleton(engine::SceneObject& root) {
  std::vector<engine::Ref<engine::SceneObject>> objects;
  for (const JointPlan& plan : kJoints) {
    // Already made, as parents come first in the table.
    engine::SceneObject& parent = plan.parent ? *objects[static_cast<int>(*plan.parent)] : root;
    // Turns table positions into offsets: the hips go .8 - .55 = .25 above the root, and the chest
    // .94 - .8 = .14 above the hips.
    const engine::Vec3 origin = plan.parent ? RestPosition(*plan.parent) : engine::kUp * kOriginHeight;
    objects.emplace_back(parent.AddChild(plan.name, engine::Vec3(plan.x, plan.y, plan.z) - origin));
  }
  return objects;
}

}  // namespace content
