#pragma once

#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

// What the pieces of a course look like. Each function adds children that are only seen, after those that
// `object` already has. Unless it says otherwise, `object` is unscaled and stands at the centre of a box of
// `size`, as its collider does. Runners go along Z.
namespace content {

/// Where the next roof joins on, level and without a gap, there is no edge to mark.
enum class FarEnd { Edge, Joint };

/// A white roof with teal edges, and its building all the way down into the fog.
void DressRoof(engine::SceneObject& object, engine::Vec3 size, FarEnd end = FarEnd::Edge);
/// A coral wall to run along, on either face, held up from below.
void DressRunWall(engine::SceneObject& object, engine::Vec3 size);
/// A roof whose near face is a climbing wall, for `climbHeight` down from its top.
void DressClimbWall(engine::SceneObject& object, engine::Vec3 size, float climbHeight,
                    FarEnd end = FarEnd::Edge);
/// A coral block to vault over.
void DressVault(engine::SceneObject& object, engine::Vec3 size);
/// A coral bar on two legs; the lowest `clearance` of the box is open.
void DressSlider(engine::SceneObject& object, engine::Vec3 size, float clearance = 0.85f);

/// These lie on a surface: `object` stands on it, and `size` is the width and the length along Z.
void DressSpeedBoost(engine::SceneObject& object, engine::Vec2 size);
void DressJumpBoost(engine::SceneObject& object, engine::Vec2 size);
/// Upright, and seen from both sides; its width is its height.
void DressWallBoost(engine::SceneObject& object, engine::Vec2 size);
void DressStartLine(engine::SceneObject& object, float width);

/// `object` stands on the ground, in the middle of the line.
void DressFinishGate(engine::SceneObject& object, float width);

/// A gantry that runners pass under. `object` is where the cable ends, `height` above the ground.
void DressZipLinePost(engine::SceneObject& object, float height);
/// Gives the `LineRenderer` on `object`, which is added if there is none, the look of a cable.
void DressZipLineCable(engine::SceneObject& object);

}  // namespace content
