#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gl/object.h"

namespace engine {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Pixel color{255, 255, 255, 255};
  /// In a skinned mesh, the two bones that it follows, and how much it follows the second, of 255.
  std::array<std::uint8_t, 2> bones{};
  std::uint8_t boneBlend = 0;
  /// How much it shows its own colour whatever the light, of 255.
  std::uint8_t glow = 0;
};

struct MeshData {
  std::vector<Vertex> vertices;
  /// For each material, three indices a triangle, clockwise when seen from the front.
  std::vector<std::vector<std::uint32_t>> subMeshes;
};

/// An upright box.
struct Bounds {
  Vec3 centre{0};
  /// Half its size.
  Vec3 extent{0};

  /// 0 from inside.
  float DistanceTo(Vec3 point) const { return glm::length(glm::max(glm::abs(point - centre) - extent, 0.f)); }
  /// The upright box around this one once it is moved.
  Bounds Transformed(const Mat4& matrix) const;
};

/// Triangles to draw, shared through `std::shared_ptr`; see `MeshBuilder`. Main thread only.
class Mesh {
 public:
  /// A mesh of at most this many triangles keeps its vertices after they go to the card, since the occlusion
  /// mask reads such shapes in every frame.
  static constexpr std::size_t kFewFaces = 48;

  explicit Mesh(MeshData data = {});
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  /// `build` runs when the triangles are first needed, which in a run without drawing is usually never, and
  /// `buildCoarser` when those of `Coarser()` are.
  explicit Mesh(std::function<MeshData()> build, std::function<MeshData()> buildCoarser = nullptr);

  /// A mesh that is built from a recipe, and has more than `kFewFaces` triangles, lets its vertices go once
  /// they are on the card, or by `LetGoOfThoseOnlyMeasured`, and is built again if they are read after: the
  /// reference is good until then.
  const MeshData& data() const;
  /// For a mesh that changes. The reference is good until the next drawing.
  MeshData& Edit();
  /// These need no vertices.
  std::size_t subMeshCount() const;
  std::size_t IndexCount(std::size_t subMesh) const;
  const Bounds& bounds() const;
  /// The same, for a mesh that may well not be drawn, as a figure's own is when it is drawn coarser or out of
  /// sight: if it is built for this, `LetGoOfThoseOnlyMeasured` lets its vertices go unless it is drawn.
  const Bounds& Measure() const;
  /// The same shape with fewer faces, for when it is small in the picture; itself if it has none.
  const Mesh& Coarser() const;
  /// Between frames: lets go of the vertices of each mesh that an earlier frame built from its recipe only to
  /// `Measure` it and did not draw, as the card would have had it do.
  static void LetGoOfThoseOnlyMeasured();
  /// `LetGo` for each mesh of more than `kFewFaces` triangles that has not been drawn since `frame`. Answers
  /// whether any went.
  static bool LetGoOfThoseNotDrawnSince(std::uint64_t frame);

  /// Sends it to the graphics card if need be, and points the bound vertex array at it. Only while drawing.
  void Bind() const;
  /// Builds it and sends it to the graphics card now, if the host draws and that is still to do, so that the
  /// frame that first draws it has nothing more to pay. The coarser mesh is left for when it is needed.
  /// Answers whether there was anything to do.
  bool Prepare() const;
  /// Lets the card's copy go, and the coarser mesh's, where the mesh is built from a recipe: it is built and
  /// sent again, the same, when it is next drawn or prepared. Answers whether there was a copy to let go.
  bool LetGo() const;
  /// Where a sub-mesh begins among the bound indices.
  std::size_t FirstIndexOf(std::size_t subMesh) const;
  /// How the bound indices are stored: in 16 bits where they all fit, which halves them on the card.
  unsigned indexType() const;
  std::size_t indexSize() const { return _shortIndices ? sizeof(std::uint16_t) : sizeof(std::uint32_t); }

 private:
  void Upload() const;
  /// Where the recipe can build them again and there are more than `kFewFaces` triangles.
  void LetGoOfVertices() const;

  mutable MeshData _data;
  /// Whether `_data` holds the triangles; else `_build` makes them.
  mutable bool _hasData;
  /// Kept, to build the triangles again if they are read once they are let go.
  std::function<MeshData()> _build;
  mutable std::function<MeshData()> _buildCoarser;
  /// Whether it was made from a recipe, and so is listed among those whose copies can be let go: `Edit` takes
  /// the recipe away, not the listing.
  const bool _modelled;
  mutable std::unique_ptr<Mesh> _coarser;
  mutable Bounds _bounds;
  mutable bool _boundsAreStale = true;
  mutable bool _gpuIsStale = true;
  mutable bool _shortIndices = false;
  /// Whether the vertices were let go once on the card; `_indexCounts` then has those of each sub-mesh.
  mutable bool _letGo = false;
  /// The frame in which it was last bound.
  mutable std::uint64_t _drawnIn = 0;
  /// One past the frame in which it was built to be measured, until that is seen to.
  mutable std::uint64_t _measuredIn = 0;
  mutable std::vector<std::size_t> _indexCounts;
  mutable gl::Object _vertexBuffer, _indexBuffer;
};

}  // namespace engine
