/*
 * Draws many items in few calls by grouping those that differ only in matrix and tint. `Arrange`
 * sorts the items, groups them and fills one buffer with the instances of all groups; `Draw` then
 * draws one batch from its part of that buffer. `Arrange` must therefore come first, and the items
 * must outlive the batches, which point to them.
 */
#include "engine/render/gl/batches.h"

#include <map>
#include <tuple>

#include <GLES3/gl3.h>

#include "engine/render/gl/device.h"

namespace engine::gl {
namespace {

using Item = DrawList::Item;

constexpr GLuint kFirstInstanceLocation = 5;

bool Mirrored(const Item& item) { return glm::determinant(glm::mat3(item.matrix)) < 0; }

// All that one instanced call must share. Mirroring is included because the front face is set once
// for a whole batch.
auto LikenessOf(const Item& item) {
  return std::tuple(item.mesh, item.subMesh, item.material, item.bones.data(), item.receivesShadows,
                    Mirrored(item));
}

struct Entry {
  bool blended;
  int order;
  /// What is drawn earlier has the smaller one.
  float rank;
  const Item* item;
};

std::vector<Entry> Sorted(std::span<const Item* const> items, Vec3 eye) {
  std::vector<Entry> entries;
  entries.reserve(items.size());
  for (const Item* item : items) {
    const bool blended = item->material->blend != Blend::Opaque;

    // Blended items go from far to near, so that each is laid over what is behind it: distances 20
    // and 5 rank as -20 and -5. Opaque ones go from near to far.
    const float rank = blended ? -glm::distance(item->bounds.centre, eye) : item->bounds.DistanceTo(eye);
    entries.push_back({blended, item->material->order, rank, item});
  }
  std::ranges::stable_sort(entries, {},
                           [](const Entry& e) { return std::tuple(e.blended, e.order, e.rank); });
  return entries;
}

void SetBones(const Program& program, std::span<const Mat4> bones) {
  std::vector<Vec4> rows;
  rows.reserve(bones.size() * 3);
  for (const Mat4& bone : bones) {
    const Mat4 transposed = glm::transpose(bone);
    // Leaves out the fourth row, which is 0, 0, 0, 1 in an affine matrix.
    rows.insert(rows.end(), {transposed[0], transposed[1], transposed[2]});
  }
  program.Set("boneRows", rows);
}

}  // namespace

void Batches::Arrange(std::span<const Item* const> items, Vec3 eye) {
  // An opaque item joins the nearest one that is like it; a blended one only its neighbour in the order.
  std::vector<std::vector<const Item*>> groups;
  std::map<decltype(LikenessOf(Item{})), std::size_t> groupOfLikeness;
  for (const Entry& entry : Sorted(items, eye)) {
    // A reference into the map, so that the next line also changes where later items like this one
    // go. A new likeness gets the index of the group about to be added.
    std::size_t& group = groupOfLikeness.try_emplace(LikenessOf(*entry.item), groups.size()).first->second;
    // Blended items A, B, A make three groups: the second A finds group 0, which is no longer the
    // last, and starts group 2. Joining it to the first would draw it before B.
    if (entry.blended && group + 1 != groups.size()) group = groups.size();
    if (group == groups.size()) groups.emplace_back();
    groups[group].push_back(entry.item);
  }

  _batches.clear();
  _instances.clear();
  for (const auto& group : groups) {
    // The instance count so far is where this group begins: groups of 3 and 2 start at 0 and 3.
    _batches.push_back({group.front(), _instances.size(), static_cast<int>(group.size())});
    for (const Item* item : group) _instances.push_back({glm::mat4x3(item->matrix), item->tint});
  }
  FillBuffer(GL_ARRAY_BUFFER, _buffer, std::as_bytes(std::span(_instances)));
}

void Batches::Draw(const Batch& batch, const Program& program) const {
  const Item& item = *batch.item;
  if (!item.bones.empty()) SetBones(program, item.bones);
  // A mirroring matrix reverses the winding of its triangles.
  glFrontFace(Mirrored(item) ? GL_CCW : GL_CW);

  glBindVertexArray(_vertexArray.name());
  item.mesh->Bind();
  glBindBuffer(GL_ARRAY_BUFFER, _buffer.name());
  // The batch's start goes into the attribute offsets, because this draw call has no parameter for
  // a first instance.
  std::size_t offset = batch.firstInstance * sizeof(Instance);
  // Four matrix columns and the tint take locations 5 to 9, at bytes 0, 12, 24, 36 and 48 of an
  // instance.
  for (GLuint location = kFirstInstanceLocation; const GLint floats : {3, 3, 3, 3, 4}) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Instance), BufferOffset(offset));
    offset += floats * sizeof(float);
  }
  glDrawElementsInstanced(
      GL_TRIANGLES, static_cast<GLsizei>(item.mesh->IndexCount(item.subMesh)), item.mesh->indexType(),
      BufferOffset(item.mesh->FirstIndexOf(item.subMesh) * item.mesh->indexSize()), batch.count);
}

}  // namespace engine::gl
