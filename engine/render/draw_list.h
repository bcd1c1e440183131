#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Where a picture is taken from.
struct View {
  Mat4 view{1};
  Mat4 projection{1};
  Vec3 position{0};
  Vec3 right = kRight;
  Vec3 up = kUp;
  Vec3 forward = kForward;

  /// In a perspective view, the way from the eye through a point given from -1 to 1, one unit ahead.
  Vec3 Gaze(Vec2 point) const {
    return forward + right * (point.x / projection[0][0]) + up * (point.y / projection[1][1]);
  }
};

/// What the renderers submit for one view. It only points at meshes, materials and bones, which their
/// renderers keep until the view is drawn.
class DrawList {
 public:
  struct Item {
    const Mesh* mesh;
    std::size_t subMesh;
    const Material* material;
    Mat4 matrix;
    Color tint;
    std::span<const Mat4> bones;
    Bounds bounds;
    bool castsShadows;
    bool receivesShadows;
    Renderer::Role role;
    bool inSight;
  };

  explicit DrawList(const View& view) : _view(view) {}

  const View& view() const { return _view; }

  /// Adds `mesh` in the renderer's materials. Bones lead from the mesh's space to that of `matrix`.
  void Add(const Renderer& renderer, const Mesh& mesh, const Mat4& matrix, Color tint = kWhite,
           std::span<const Mat4> bones = {});

  const std::vector<Item>& items() const { return _items; }

  // Set by `Sky` and `HeightFog`.
  const Material* sky = nullptr;
  Color heightFogColor = kClear;
  /// The heights at which that fog hides everything, and at which it ends.
  Vec2 heightFogRange{0, 1};

 private:
  View _view;
  std::vector<Item> _items;
};

}  // namespace engine
