/*
 * Takes the line and the capsule from the same two offset points, so they agree when the capsule
 * is laid. Later moves of the ends reach the line alone.
 */
#include "game/race/course/create_line_renderer_collider.h"

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"

namespace game {

engine::Task CreateLineRendererCollider::CreateColliderNextFrame() {
  co_await engine::NextFrame();
  CreateCollider();
}

void CreateLineRendererCollider::CreateCollider() {
  DrawLine();
  const engine::Vec3 a = PointAt(*start);
  const engine::Vec3 b = PointAt(*target);
  // This quarter turn brings the capsule's y axis onto the z axis, which the look rotation then
  // lays along the cable.
  const engine::Quat yToBack = engine::AngleAxis(-90, engine::kRight);
  capsule->transform().SetPosition((a + b) / 2.f).SetRotation(engine::LookRotation(a - b) * yToBack);
  capsule->Resize(_colliderRadius, glm::distance(a, b));
}

void CreateLineRendererCollider::DrawLine() {
  line->points = {PointAt(*start), PointAt(*target)};
  line->width = _width;
}

}  // namespace game
