#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class CapsuleCollider;
class LineRenderer;
}  // namespace engine

namespace game {

/// Draws a cable between two objects, and lays a capsule along it. The line follows them; the capsule is
/// placed one frame after enabling, when the course has been mirrored and moved into place.
class CreateLineRendererCollider final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Vec3 _offset{0};
  float _width = 1;
  float _colliderRadius = 1;
  engine::Ref<engine::SceneObject> start, target;
  engine::Ref<engine::LineRenderer> line;
  engine::Ref<engine::CapsuleCollider> capsule;

 private:
  void OnEnabled() override { StartTask(CreateColliderNextFrame()); }
  void OnFrame() override { DrawLine(); }

  engine::Task CreateColliderNextFrame();
  void CreateCollider();
  void DrawLine();
  engine::Vec3 PointAt(const engine::SceneObject& end) const { return end.transform().position() + _offset; }
};

}  // namespace game
