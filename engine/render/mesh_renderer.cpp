#include "engine/render/mesh_renderer.h"

#include <stdexcept>

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// From the object's space to that of `above`, by local poses: the tree's root may well have a scale of zero.
Mat4 PoseWithin(const SceneObject& object, const SceneObject* above) {
  if (&object == above) return Mat4(1);
  const Transform& pose = object.transform();
  const Mat4 local = Compose(pose.localPosition(), pose.localRotation(), pose.localScale());
  return object.parent() ? PoseWithin(*object.parent(), above) * local : local;
}

const SceneObject* CommonAncestor(const SceneObject& a, const SceneObject& b) {
  const SceneObject* above = &a;
  while (above && !b.IsWithin(*above)) above = above->parent();
  return above;
}

/// About how much of the view's height a box spans.
float ShareOfView(const View& view, const Bounds& bounds) {
  const float depth = (view.projection * view.view * Vec4(bounds.centre, 1)).w;
  return depth <= 0 ? 1 : glm::length(bounds.extent) * view.projection[1][1] / depth;
}

}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh(std::move(mesh)) {
  materials.push_back(std::move(material));
}

void MeshRenderer::Submit(DrawList& list) {
  if (mesh) list.Add(*this, *mesh, transform().drawnMatrix(), tint);
}

SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : MeshRenderer(std::move(mesh), std::move(material)) {
  // Where a figure is down to a few pixels.
  constexpr float kSightDistance = 150;
  sightDistance = kSightDistance;
  castsShadows = true;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Ref<SceneObject>>& bones) {
  if (bones.size() > kMostBones) throw std::length_error("A skinned mesh has too many bones");
  _bones.clear();
  for (const auto& bone : bones) {
    const SceneObject* above = CommonAncestor(object(), *bone);
    _bones.push_back({bone, glm::inverse(PoseWithin(*bone, above)) * PoseWithin(object(), above)});
  }
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
  const Mat4& toWorld = transform().worldMatrix();
  if (!mesh || glm::determinant(toWorld) == 0) return;
  const Mat4 fromWorld = glm::inverse(toWorld);
  _pose.clear();
  for (const Bone& bone : _bones)
    _pose.push_back(bone.object ? fromWorld * bone.object->transform().worldMatrix() * bone.fromMesh
                                : Mat4(1));
  // Round limbs of half as many sides look the same from a little way off, and cost half as much.
  constexpr float kCoarseUnder = 0.15f;
  const Mat4 drawn = transform().drawnMatrix();
  const bool small = ShareOfView(list.view(), mesh->Measure().Transformed(drawn)) < kCoarseUnder;
  list.Add(*this, small ? mesh->Coarser() : *mesh, drawn, tint, _pose);
}

}  // namespace engine
