#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"

namespace engine::gl {

/// Puts the items of a pass in order, and groups those that one call can draw.
class Batches {
 public:
  using Item = DrawList::Item;

  struct Batch {
    /// Stands for them all in everything but pose and tint.
    const Item* item;
    std::size_t firstInstance;
    int count;
  };

  /// Opaque items come first, the nearest first, which spares a graphics card the pixels that they hide; then
  /// the blended ones, the farthest first.
  void Arrange(std::span<const Item* const> items, Vec3 eye);
  const std::vector<Batch>& all() const { return _batches; }

  /// With `program`, which is in use.
  void Draw(const Batch& batch, const Program& program) const;

 private:
  /// As `shaders/world_vertex.glsl` reads it.
  struct Instance {
    glm::mat4x3 matrix;
    Color tint;
  };

  std::vector<Batch> _batches;
  std::vector<Instance> _instances;
  Object _buffer{Object::Kind::Buffer};
  /// One for all meshes: with one each, Mesa compiles every vertex shader anew for those that it sees change.
  Object _vertexArray{Object::Kind::VertexArray};
};

}  // namespace engine::gl
