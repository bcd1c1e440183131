/*
 * Gathers the vertices and triangle indices of a model from simple shapes. The setters change a
 * pen, a placement and a sub-mesh, which the shapes after them pick up. A shape first marks where
 * its vertices begin, then adds faces, caps or grids, and these all end in `AddVertex` and
 * `AddTriangle`, where placing, mirroring and the dropping of flat triangles are done. `Reshape`
 * goes over the vertices from that mark on. `ModelMesh` wraps a recipe so that a mesh can run it
 * on a full or a coarse builder.
 */
#include "engine/render/builders/mesh_builder.h"

#include <numeric>

#include "engine/core/resources.h"

namespace engine {
namespace {

// Above zero when `b` points to the left of `a`, below when to the right, zero when they are
// parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The sum is twice the signed area, positive for a counter-clockwise outline: (0, 0), (1, 0), (1,
// 1) gives 1 and is reversed.
std::vector<Vec2> Clockwise(std::vector<Vec2> outline) {
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i)
    area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area > 0) std::ranges::reverse(outline);
  return outline;
}

/// Three indices a triangle, found by clipping the ears of a clockwise outline.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<std::uint32_t> left(outline.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  // Looks at the first three corners left and rotates the list to try the next. Each clip removes
  // one corner, so five corners give three triangles, and fewer than three give none.
  for (std::size_t tried = 0; left.size() >= 3; ++tried) {
    const Vec2 a = outline[left[0]], b = outline[left[1]], c = outline[left[2]];
    const auto inTheWay = [&](std::uint32_t other) {
      const Vec2 p = outline[other];
      return Cross(b - a, p - a) <= 0 && Cross(c - b, p - b) <= 0 && Cross(a - c, p - c) <= 0;
    };
    // A corner that turns left is a hollow and cannot be clipped; one on a straight line can. The
    // first three entries are the triangle's own corners, so the search starts after them.
    const bool ear = Cross(b - a, c - b) <= 0 && std::none_of(left.begin() + 3, left.end(), inTheWay);
    // An outline that crosses itself has no ear, and must still come to an end.
    if (ear || tried > left.size()) {
      triangles.insert(triangles.end(), left.begin(), left.begin() + 3);
      // Only the middle corner is cut off; its neighbours are joined by a new edge.
      left.erase(left.begin() + 1);
      tried = 0;
    }
    std::ranges::rotate(left, left.begin() + 1);
  }
  return triangles;
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color color) {
  _pen.color = Pixel::From(color);
  return *this;
}

MeshBuilder& MeshBuilder::Glow(float glow) {
  // Cuts the fraction off, so that only a full 1 gives 255; 0.5 gives 127.
  _pen.glow = static_cast<std::uint8_t>(Clamp01(glow) * 255);
  return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
  return At(Compose(position, FromEuler(eulerDegrees), scale));
}

MeshBuilder& MeshBuilder::At(const Mat4& placement) {
  _placement = placement;
  // Normals need the inverse transpose to stay at right angles to a surface that is scaled
  // unevenly. No scale may be zero, since the matrix must have an inverse.
  _normalPlacement = glm::transpose(glm::inverse(glm::mat3(placement)));
  // Mirroring along one axis turns triangles inside out, which `AddTriangle` undoes; along two
  // axes it cancels out.
  _mirrored = glm::determinant(glm::mat3(placement)) < 0;
  return *this;
}

MeshBuilder& MeshBuilder::Bone(int bone) {
  // Every slot gets the same bone, kept in a byte, so the index must lie between 0 and 255.
  _pen.bones.fill(static_cast<std::uint8_t>(bone));
  return *this;
}

MeshBuilder& MeshBuilder::SubMesh(int subMesh) {
  _subMesh = subMesh;
  return *this;
}

MeshBuilder& MeshBuilder::Sides(int sides) {
  // On a coarse builder 16 becomes 8 and 7 becomes 6, while 6 or fewer stay as on a full one.
  // Fewer than 3 are raised to 3.
  _sides = _detail == Detail::Coarse && sides > 6 ? std::max(sides / 2, 6) : std::max(sides, 3);
  return *this;
}

MeshBuilder& MeshBuilder::Faceted(bool faceted) {
  _faceted = faceted;
  return *this;
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
  BeginShape();
  AddFace({a, b, c});
  return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  BeginShape();
  AddFace({a, b, c, d});
  return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
  return TaperedBox(centre - kUp * (size.y / 2), size.y, {size.x, size.z}, {size.x, size.z});
}

MeshBuilder& MeshBuilder::TaperedBox(Vec3 base, float height, Vec2 baseSize, Vec2 topSize) {
  // Front left, front right, back right, back left: counter-clockwise from above, which is why the
  // top face below takes them backwards.
  const std::array<Vec2, 4> corners{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
  std::array<Vec3, 4> low, high;
  for (std::size_t i = 0; i < 4; ++i) {
    low[i] = base + Vec3(corners[i].x * baseSize.x, 0, corners[i].y * baseSize.y);
    high[i] = base + Vec3(corners[i].x * topSize.x, height, corners[i].y * topSize.y);
  }
  BeginShape();
  AddFace({high[0], high[3], high[2], high[1]});
  for (std::size_t i = 0; i < 4; ++i) AddFace({low[i], high[i], high[(i + 1) % 4], low[(i + 1) % 4]});
  AddFace({low[3], low[0], low[1], low[2]});
  return *this;
}

MeshBuilder& MeshBuilder::Polygon(Vec3 centre, const std::vector<Vec2>& outline) {
  BeginShape();
  AddCap(centre, Clockwise(outline), false);
  return *this;
}

MeshBuilder& MeshBuilder::Extrusion(Vec3 centre, const std::vector<Vec2>& outline, float depth) {
  const auto corners = Clockwise(outline);
  const Vec3 front = centre - kForward * (depth / 2);
  const Vec3 back = centre + kForward * (depth / 2);
  BeginShape();
  AddCap(front, corners, false);
  AddCap(back, corners, true);
  // Each wall has four vertices of its own, so the slab's edges stay sharp. The walls face outward
  // only because the outline was made clockwise first.
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec3 from(corners[i], 0), to(corners[(i + 1) % corners.size()], 0);
    AddFace({front + from, back + from, back + to, front + to});
  }
  return *this;
}

// Both counts of cells must be at least one, as they are divided by; 4 by 2 cells make 5 by 3
// points. `surface` is called five times for each point.
MeshBuilder& MeshBuilder::Sheet(IVec2 cells, const std::function<Vec3(Vec2)>& surface) {
  constexpr float kNudge = 0.005f;
  const Vec2 across(kNudge, 0), along(0, kNudge);
  std::vector<Point> points;
  for (int row = 0; row <= cells.y; ++row) {
    for (int column = 0; column <= cells.x; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(cells);
      // Slopes are taken just inside the edges, which may be drawn to a point.
      const Vec2 at = glm::clamp(uv, kNudge, 1 - kNudge);
      // The upward slope crossed with the rightward one points to the front. A flat sheet of one
      // unit has differences of 0.01, whose product of 0.0001 is scaled up to 4 below; `AddVertex`
      // sets the final length.
      const Vec3 normal =
          glm::cross(surface(at + along) - surface(at - along), surface(at + across) - surface(at - across));
      points.push_back({surface(uv), normal / (kNudge * kNudge), uv});
    }
  }
  BeginShape();
  AddGrid(points, cells.x + 1);
  return *this;
}

MeshBuilder& MeshBuilder::Reshape(const std::function<void(Vertex&)>& change) {
  // Positions are already placed here. Normals do not follow a vertex that is moved, so `change`
  // has to turn them itself.
  for (Vertex& vertex : std::span(_data.vertices).subspan(_shapeStart)) change(vertex);
  return *this;
}

std::uint32_t MeshBuilder::AddVertex(const Point& point) {
  // The copy of the pen brings colour, glow and bones; the lines below set the rest.
  Vertex& vertex = _data.vertices.emplace_back(_pen);
  vertex.position = _placement * Vec4(point.position, 1);
  vertex.normal = Normalized(_normalPlacement * point.normal);
  vertex.uv = point.uv;
  return static_cast<std::uint32_t>(_data.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // Poles and sharp edges give triangles with two corners in one place.
  const auto together = [this](std::uint32_t i, std::uint32_t j) {
    return glm::distance(_data.vertices[i].position, _data.vertices[j].position) < 1e-6f;
  };
  if (together(a, b) || together(b, c) || together(c, a)) return;
  // Comes after the check above, so a dropped triangle makes no sub-mesh. Numbers that were
  // skipped get empty lists.
  if (_subMesh >= _data.subMeshes.size()) _data.subMeshes.resize(_subMesh + 1);
  auto& indices = _data.subMeshes[_subMesh];
  indices.insert(indices.end(), {a, _mirrored ? c : b, _mirrored ? b : c});
}

void MeshBuilder::AddFace(std::initializer_list<Vec3> corners) {
  const std::array<Vec2, 4> uvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  // Takes three or four corners. With three, the last is also the third, and the two "diagonals"
  // are edges.
  const std::span points(corners);
  // By the diagonals, which a quad has even when two of its corners coincide.
  const Vec3 normal = glm::cross(Normalized(points[2] - points[0]), Normalized(points.back() - points[1]));
  // Corners that span no area leave no vertices behind.
  if (normal == Vec3(0)) return;
  const auto first = static_cast<std::uint32_t>(_data.vertices.size());
  for (std::uint32_t i = 0; i < points.size(); ++i) {
    AddVertex({points[i], normal, uvs[i]});
    // A quad becomes the triangles 0, 1, 2 and 0, 2, 3.
    if (i >= 2) AddTriangle(first, first + i - 1, first + i);
  }
}

void MeshBuilder::AddCap(Vec3 centre, const std::vector<Vec2>& outline, bool facingBack) {
  const auto first = static_cast<std::uint32_t>(_data.vertices.size());
  for (const Vec2& corner : outline)
    AddVertex({centre + Vec3(corner, 0), facingBack ? kForward : -kForward, corner});
  auto indices = Triangulate(outline);
  // Reversing the whole list keeps the groups of three together and turns each one round: 0, 1, 2
  // becomes 2, 1, 0.
  if (facingBack) std::ranges::reverse(indices);
  for (std::size_t i = 0; i < indices.size(); i += 3)
    AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
}

void MeshBuilder::AddGrid(const std::vector<Point>& points, std::size_t columns) {
  const auto first = static_cast<std::uint32_t>(_data.vertices.size());
  // Smooth cells share these vertices. Faceted ones get their own from `AddFace`, which uses only
  // the positions and works out its own normals and texture coordinates.
  if (!_faceted) {
    for (const Point& point : points) AddVertex(point);
  }
  const auto row = static_cast<std::uint32_t>(columns);
  // Each point is the lower left corner of a cell, so the top row and the last column start none:
  // 3 columns by 2 rows make two cells.
  for (std::uint32_t i = 0; i + row < points.size(); ++i) {
    if (i % row == row - 1) continue;
    if (_faceted) {
      AddFace({points[i].position, points[i + row].position, points[i + row + 1].position,
               points[i + 1].position});
    } else {
      AddTriangle(first + i, first + i + row, first + i + row + 1);
      AddTriangle(first + i, first + i + row + 1, first + i + 1);
    }
  }
}

std::shared_ptr<Mesh> ModelMesh(MeshRecipe recipe) {
  // Both levels of detail share one recipe, which may run once for each and so should not depend
  // on an earlier run.
  const auto shared = std::make_shared<const MeshRecipe>(std::move(recipe));
  const auto model = [shared](MeshBuilder::Detail detail) {
    return [shared, detail] {
      MeshBuilder builder(detail);
      (*shared)(builder);
      return builder.Take();
    };
  };
  return std::make_shared<Mesh>(model(MeshBuilder::Detail::Full), model(MeshBuilder::Detail::Coarse));
}

std::shared_ptr<Mesh> ModelMesh(std::string_view name, MeshRecipe recipe) {
  // Borrows `recipe` and moves it away, so it is good for one call, made before this function
  // returns.
  return Resources::Cached(name, [&] { return ModelMesh(std::move(recipe)); });
}

}  // namespace engine
