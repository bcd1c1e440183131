/*
 * Gives the course's pieces their shared tools: flat shapes, and child objects whose meshes are
 * shared by key.
 */
#include "content/scenery/parts/course_paints.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"

namespace content::course_paints {

using engine::Vec2;

engine::MeshRenderer& AddLook(engine::SceneObject& object, std::string_view name, engine::Vec3 size,
                              engine::MeshRecipe recipe) {
  constexpr float kSightInFog = 300;
  // Whatever a recipe depends on must be in the name or size, or pieces that differ would get the
  // same mesh.
  const std::string key = fmt::format("course/{} {:.2f} {:.2f} {:.2f}", name, size.x, size.y, size.z);
  auto& look =
      object.AddChild(std::string(name)).Add<engine::MeshRenderer>(engine::ModelMesh(key, std::move(recipe)));
  look.sightDistance = kSightInFog;
  return look;
}

void AddPatch(engine::MeshBuilder& mesh, Vec2 low, Vec2 high, float y) {
  mesh.Quad({low.x, y, low.y}, {low.x, y, high.y}, {high.x, y, high.y}, {high.x, y, low.y});
}

std::vector<Vec2> Chevron(float width, float length, float thickness) {
  const float x = width / 2, y = length / 2;
  // With 1.5, 0.8 and 0.32 the tip is at 0.4, the notch at 0.08 and the arms end between -0.4 and
  // -0.08.
  return {{0, y}, {x, thickness - y}, {x, -y}, {0, y - thickness}, {-x, -y}, {-x, thickness - y}};
}

}  // namespace content::course_paints
