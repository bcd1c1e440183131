/*
 * Turns what a renderer submits into one item per submesh that has a material, each with the world
 * bounds of the whole mesh. Items out of sight are still added and only marked.
 */
#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// A cube that holds a skinned mesh in any pose that keeps its bones together.
Bounds PosedBounds(const Bounds& atRest, std::span<const Mat4> bones) {
  constexpr float kRoomToStretch = 1.5f;
  Vec3 sum(0);
  for (const Mat4& bone : bones) sum += Vec3(bone * Vec4(atRest.centre, 1));
  // Averages where the bones take the resting centre, so there must be at least one bone. An
  // extent of (1, 2, 2) has length 3 and gives 4.5 each way.
  return {sum / static_cast<float>(bones.size()), Vec3(glm::length(atRest.extent) * kRoomToStretch)};
}

}  // namespace

void DrawList::Add(const Renderer& renderer, const Mesh& mesh, const Mat4& matrix, Color tint,
                   std::span<const Mat4> bones) {
  const Bounds bounds =
      (bones.empty() ? mesh.bounds() : PosedBounds(mesh.bounds(), bones)).Transformed(matrix);
  const bool inSight = bounds.DistanceTo(_view.position) <= renderer.sightDistance;
  // Keeps both indices in range: three submeshes with two materials give at most two items.
  const std::size_t count = std::min(mesh.subMeshCount(), renderer.materials.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Material* material = renderer.materials[i].get();
    if (!material) continue;
    const bool castsShadows = renderer.castsShadows && material->blend == Blend::Opaque;
    _items.push_back({&mesh, i, material, matrix, tint, bones, bounds, castsShadows, renderer.receivesShadows,
                      renderer.role, inSight});
  }
}

}  // namespace engine
