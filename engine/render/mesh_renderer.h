#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class SceneObject;

/// Draws a mesh at its object's pose. Renderers that share a mesh and a material are drawn together.
class MeshRenderer : public Renderer {
 public:
  explicit MeshRenderer(std::shared_ptr<Mesh> mesh = nullptr,
                        std::shared_ptr<Material> material = Material::Plain());

  void Submit(DrawList& list) override;

  std::shared_ptr<Mesh> mesh;
  /// Multiplies the colours of this renderer alone.
  Color tint = kWhite;
};

/// Draws a mesh whose vertices follow other objects. It casts shadows.
class SkinnedMeshRenderer final : public MeshRenderer {
 public:
  static constexpr std::size_t kMostBones = 32;

  explicit SkinnedMeshRenderer(std::shared_ptr<Mesh> mesh = nullptr,
                               std::shared_ptr<Material> material = Material::Plain());

  /// The objects that the vertices' bone numbers stand for. They must now be in the pose that the mesh was
  /// modelled in, in this object's space. Throws when there are more than `kMostBones`.
  void SetBones(const std::vector<Ref<SceneObject>>& bones);

  void Submit(DrawList& list) override;

 private:
  struct Bone {
    Ref<SceneObject> object;
    Mat4 fromMesh;
  };

  std::vector<Bone> _bones;
  std::vector<Mat4> _pose;
};

}  // namespace engine
