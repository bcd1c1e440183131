/*
 * Holds meshes in memory and in GL buffers, and lets go of either copy where a recipe can build it
 * again. data() runs the recipe on first need; Bind and Prepare lead to Upload, which works out
 * the bounds, fills the buffers and then drops the vertices of larger recipe meshes, keeping their
 * index counts. Edit gives up the recipe, so from then on the data stays. Two lists shared by all
 * meshes let the static sweeps find what was only measured or not lately drawn.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/render/gl/device.h"

namespace engine {
namespace {

/// A vertex as the card holds it. Its normal has ten bits a component, a fifth of the vertex less: the
/// shaders normalise what they are given, and a direction off by a thousandth changes the light by under half
/// a level.
struct CardVertex {
  Vec3 position;
  std::uint32_t normal;
  Vec2 uv;
  Pixel color;
  // These last four bytes reach the shader as one attribute, so they must stay together and in
  // this order.
  std::array<std::uint8_t, 2> bones;
  std::uint8_t boneBlend;
  std::uint8_t glow;
};
static_assert(sizeof(CardVertex) == 32);

/// As `GL_INT_2_10_10_10_REV` reads it, with no fourth component.
std::uint32_t PackedNormal(Vec3 normal) {
  constexpr float kSteps = 511;
  constexpr std::uint32_t kTenBits = 0x3ff;
  const float length = glm::length(normal);
  if (!(length > 0)) return 0;
  const auto component = [&](float value) {
    // Masking keeps the two's complement in ten bits: -1 becomes -511, stored as 0x201.
    return static_cast<std::uint32_t>(std::lrint(std::clamp(value / length, -1.f, 1.f) * kSteps)) & kTenBits;
  };
  return component(normal.x) | component(normal.y) << 10 | component(normal.z) << 20;
}

std::vector<CardVertex> ForTheCard(const std::vector<Vertex>& vertices) {
  std::vector<CardVertex> packed;
  packed.reserve(vertices.size());
  for (const Vertex& vertex : vertices) {
    packed.push_back({vertex.position, PackedNormal(vertex.normal), vertex.uv, vertex.color, vertex.bones,
                      vertex.boneBlend, vertex.glow});
  }
  return packed;
}

/// In the order of the locations in `shaders/world_vertex.glsl`.
void DescribeVertices() {
  struct Attribute {
    GLint count;
    GLenum type;
    GLboolean normalized;
    std::size_t offset;
  };
  constexpr Attribute kAttributes[] = {
      {3, GL_FLOAT, GL_FALSE, offsetof(CardVertex, position)},
      {4, GL_INT_2_10_10_10_REV, GL_TRUE, offsetof(CardVertex, normal)},
      {2, GL_FLOAT, GL_FALSE, offsetof(CardVertex, uv)},
      {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(CardVertex, color)},
      {4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(CardVertex, bones)},
  };
  // Each pointer takes the buffer bound to GL_ARRAY_BUFFER at this moment, so the mesh's own must
  // be bound first.
  for (GLuint location = 0; const Attribute& attribute : kAttributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.normalized,
                          sizeof(CardVertex), gl::BufferOffset(attribute.offset));
  }
}

/// Meshes built from their recipes to be measured, and when, until they are drawn or let go.
std::vector<const Mesh*>& MeasuredOnly() {
  static std::vector<const Mesh*> meshes;
  return meshes;
}

/// Those built from recipes, whose copies on the card alone can be let go.
std::vector<const Mesh*>& Modelled() {
  static std::vector<const Mesh*> meshes;
  return meshes;
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // With absolute values each axis can only add to the reach, so the result encloses the turned
  // box: a quarter turn about Z makes an extent of 1, 2, 3 into 2, 1, 3.
  const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
  return {matrix * Vec4(centre, 1), reach * extent};
}

Mesh::Mesh(MeshData data) : _data(std::move(data)), _hasData(true), _modelled(false) {}

Mesh::~Mesh() {
  if (_measuredIn) std::erase(MeasuredOnly(), this);
  // Edit drops the recipe but not this flag, so an edited mesh is still listed here.
  if (_modelled) std::erase(Modelled(), this);
}

bool Mesh::LetGoOfThoseNotDrawnSince(std::uint64_t frame) {
  bool went = false;
  for (const Mesh* mesh : Modelled()) {
    if (mesh->_drawnIn >= frame || !mesh->_vertexBuffer) continue;
    std::size_t indices = 0;
    // A mesh with buffers has either its data or its recorded counts, so counting does not run the
    // recipe.
    for (std::size_t i = 0; i < mesh->subMeshCount(); ++i) indices += mesh->IndexCount(i);
    if (indices / 3 > kFewFaces) went |= mesh->LetGo();
  }
  return went;
}

void Mesh::LetGoOfThoseOnlyMeasured() {
  std::erase_if(MeasuredOnly(), [](const Mesh* mesh) {
    // Measured in frame 10, a mesh holds 11: it is kept through that frame and considered from
    // frame 11 on.
    if (mesh->_measuredIn > Time::frame()) return false;
    mesh->_measuredIn = 0;
    if (mesh->_hasData && mesh->_gpuIsStale) mesh->LetGoOfVertices();
    return true;
  });
}

Mesh::Mesh(std::function<MeshData()> build, std::function<MeshData()> buildCoarser)
    : _hasData(!build),
      _build(std::move(build)),
      _buildCoarser(std::move(buildCoarser)),
      _modelled(static_cast<bool>(_build)) {
  if (_modelled) Modelled().push_back(this);
}

const Mesh& Mesh::Coarser() const {
  if (_buildCoarser) _coarser = std::make_unique<Mesh>(std::exchange(_buildCoarser, nullptr));
  return _coarser ? *_coarser : *this;
}

const MeshData& Mesh::data() const {
  if (!_hasData) _data = _build();
  _hasData = true;
  _letGo = false;
  return _data;
}

MeshData& Mesh::Edit() {
  // Must come before the recipe is dropped. The stale marks are set before the caller's changes,
  // so a later change through a kept reference needs another Edit.
  data();
  // It no longer holds what its recipe builds.
  _build = nullptr;
  _boundsAreStale = _gpuIsStale = true;
  return _data;
}

std::size_t Mesh::subMeshCount() const { return _letGo ? _indexCounts.size() : data().subMeshes.size(); }

std::size_t Mesh::IndexCount(std::size_t subMesh) const {
  return _letGo ? _indexCounts[subMesh] : data().subMeshes[subMesh].size();
}

const Bounds& Mesh::Measure() const {
  // Only a build made for the bounds alone is listed, so that its vertices can be dropped again.
  // Zero means not listed, hence the 1 added to the frame.
  if (_boundsAreStale && !_hasData && _build && !_measuredIn) {
    MeasuredOnly().push_back(this);
    _measuredIn = Time::frame() + 1;
  }
  return bounds();
}

const Bounds& Mesh::bounds() const {
  if (!_boundsAreStale) return _bounds;
  const auto& vertices = data().vertices;
  // No vertices give a box of no size at the origin.
  Vec3 low = vertices.empty() ? Vec3(0) : vertices.front().position;
  Vec3 high = low;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  _boundsAreStale = false;
  return _bounds = {(low + high) / 2.f, (high - low) / 2.f};
}

void Mesh::LetGoOfVertices() const {
  std::size_t indices = 0;
  for (const auto& subMesh : _data.subMeshes) indices += subMesh.size();
  if (!_build || indices / 3 <= kFewFaces) return;
  _indexCounts.clear();
  for (const auto& subMesh : _data.subMeshes) _indexCounts.push_back(subMesh.size());
  _data = {};
  _hasData = false;
  _letGo = true;
}

void Mesh::Bind() const {
  if (!_vertexBuffer) {
    _vertexBuffer = gl::Object(gl::Object::Kind::Buffer);
    _indexBuffer = gl::Object(gl::Object::Kind::Buffer);
    _gpuIsStale = true;
  }
  _drawnIn = Time::frame();
  if (_gpuIsStale) Upload();
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.name());
  DescribeVertices();
}

// Fills the buffers ahead of the first drawing. This does not count as being drawn, so a sweep may
// still release them.
bool Mesh::Prepare() const {
  if ((_vertexBuffer && !_gpuIsStale) || !Engine::Current().host().drawing()) return false;
  gl::CurrentSurface();
  // So that no painter's vertex array takes these buffers for its own.
  glBindVertexArray(0);
  if (!_vertexBuffer) {
    _vertexBuffer = gl::Object(gl::Object::Kind::Buffer);
    _indexBuffer = gl::Object(gl::Object::Kind::Buffer);
  }
  Upload();
  return true;
}

bool Mesh::LetGo() const {
  const bool coarser = _coarser && _coarser->LetGo();
  if (!_build || !_vertexBuffer) return coarser;
  _vertexBuffer = {};
  _indexBuffer = {};
  _gpuIsStale = true;
  return true;
}

std::size_t Mesh::FirstIndexOf(std::size_t subMesh) const {
  std::size_t first = 0;
  // Upload lays the submeshes end to end: after 6 and 12 indices the third starts at 18, counted
  // in indices and not bytes.
  for (std::size_t i = 0; i < subMesh; ++i) first += IndexCount(i);
  return first;
}

// Settled by Upload, so ask only once the mesh is bound or prepared.
unsigned Mesh::indexType() const { return _shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT; }

namespace {

template <typename Index>
void FillIndices(const gl::Object& buffer, const MeshData& data) {
  std::vector<Index> indices;
  for (const auto& subMesh : data.subMeshes) indices.insert(indices.end(), subMesh.begin(), subMesh.end());
  gl::FillBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer, std::as_bytes(std::span(indices)));
}

}  // namespace

void Mesh::Upload() const {
  const MeshData& mesh = data();
  // Worked out while the vertices are here; asking later could mean building them again.
  bounds();
  const std::vector<CardVertex> vertices = ForTheCard(mesh.vertices);
  gl::FillBuffer(GL_ARRAY_BUFFER, _vertexBuffer, std::as_bytes(std::span(vertices)));
  // Indices start at 0, so 65536 vertices still fit in 16 bits, with 65535 the highest.
  _shortIndices = mesh.vertices.size() <= std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1;
  if (_shortIndices) {
    FillIndices<std::uint16_t>(_indexBuffer, mesh);
  } else {
    FillIndices<std::uint32_t>(_indexBuffer, mesh);
  }
  _gpuIsStale = false;
  // The card has them now: a mesh that can be built again is, if they are ever read.
  LetGoOfVertices();
}

}  // namespace engine
