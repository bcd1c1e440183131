/*
 * Gives the dressing functions empty bodies: each takes the object and its measures, ignores them
 * and returns at once. The object keeps just the children and components it came with, and even
 * the cable gets no `LineRenderer` here.
 */
#include "content/scenery/course_look.h"

// The course has no look yet.
namespace content {

void DressRoof(engine::SceneObject&, engine::Vec3) {}
void DressDeck(engine::SceneObject&, engine::Vec3) {}
void DressRunWall(engine::SceneObject&, engine::Vec3) {}
void DressClimbWall(engine::SceneObject&, engine::Vec3, float) {}
void DressVault(engine::SceneObject&, engine::Vec3) {}
void DressSlider(engine::SceneObject&, engine::Vec3, float) {}
void DressSpeedBoost(engine::SceneObject&, engine::Vec2) {}
void DressJumpBoost(engine::SceneObject&, engine::Vec2) {}
void DressWallBoost(engine::SceneObject&, engine::Vec2) {}
void DressStartLine(engine::SceneObject&, float) {}
void DressFinishGate(engine::SceneObject&, float) {}
void DressZipLinePost(engine::SceneObject&, float) {}
void DressZipLineCable(engine::SceneObject&) {}

}  // namespace content
