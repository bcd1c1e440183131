#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

/// Makes a mesh from simple shapes. The setters hold for every shape that follows:
///
///     mesh.Paint(kWood).Box({0, 1, 0}, {2, 0.1f, 1});
///     mesh.Paint(kIron).Sides(6).Cylinder({0, 0, 0}, {0, 1, 0}, 0.1f);
class MeshBuilder {
 public:
  /// A coarse builder gives round shapes of more than six sides half as many, down to six.
  enum class Detail { Full, Coarse };

  explicit MeshBuilder(Detail detail = Detail::Full) : _detail(detail) {}

  MeshBuilder& Paint(Color color);
  /// From 0, lit as usual, to 1, its own colour whatever the light.
  MeshBuilder& Glow(float glow);
  /// Where shapes are placed; `At()` goes back to the mesh's own space. A negative scale mirrors.
  MeshBuilder& At(Vec3 position = {}, Vec3 eulerDegrees = {}, Vec3 scale = Vec3(1));
  MeshBuilder& At(const Mat4& placement);
  MeshBuilder& Bone(int bone);
  MeshBuilder& SubMesh(int subMesh);
  /// How many sides round shapes have; 12 to begin with.
  MeshBuilder& Sides(int sides);
  /// Whether round shapes show their facets.
  MeshBuilder& Faceted(bool faceted = true);

  /// Corners go clockwise when seen from the front. A quad's texture has its bottom left at `a`.
  MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  MeshBuilder& Box(Vec3 centre, Vec3 size);
  MeshBuilder& RoundedBox(Vec3 centre, Vec3 size, float radius);
  /// A box, standing on `base`, that has another width and depth at its top.
  MeshBuilder& TaperedBox(Vec3 base, float height, Vec2 baseSize, Vec2 topSize);
  MeshBuilder& Sphere(Vec3 centre, float radius) { return Ellipsoid(centre, Vec3(radius)); }
  MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii);
  /// `from` and `to` are the centres of its round ends.
  MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius) { return Capsule(from, to, radius, radius); }
  MeshBuilder& Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius);
  MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius) { return Cone(from, to, radius, radius); }
  MeshBuilder& Cone(Vec3 base, Vec3 tip, float baseRadius, float tipRadius = 0);
  MeshBuilder& Torus(Vec3 centre, float radius, float thickness, Vec3 axis = kUp);
  /// Turns a profile of (radius, height), listed from the bottom up, about `axis`. A point given twice makes
  /// a sharp edge.
  MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, Vec3 axis = kUp);
  /// A pipe along `path`, closed at both ends.
  MeshBuilder& Tube(const std::vector<Vec3>& path, float radius) { return Tube(path, radius, radius); }
  MeshBuilder& Tube(const std::vector<Vec3>& path, float startRadius, float endRadius);
  /// A flat outline in X and Y about `centre`, which may be concave; it faces -Z.
  MeshBuilder& Polygon(Vec3 centre, const std::vector<Vec2>& outline);
  /// The same outline as a slab, `depth` thick along Z.
  MeshBuilder& Extrusion(Vec3 centre, const std::vector<Vec2>& outline, float depth);
  /// A smooth surface, cut into `cells`. `surface` gives its point for each texture coordinate from 0 to 1;
  /// the front is where these run to the right and up.
  MeshBuilder& Sheet(IVec2 cells, const std::function<Vec3(Vec2)>& surface);

  /// Changes each vertex of the last shape, as it lies in the mesh: to bend it, shade it or blend its bones.
  MeshBuilder& Reshape(const std::function<void(Vertex&)>& change);

  MeshData Take() { return std::move(_data); }

 private:
  struct Point {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
  };

  /// A point of a profile, and the way that the surface faces there; both are (radius, height).
  struct Ring {
    Vec2 place;
    Vec2 normal;
  };

  static void AddArc(std::vector<Ring>& rings, Vec2 centre, float radius, Vec2 degrees, int steps);
  std::vector<Point> Revolve(Vec3 base, const std::vector<Ring>& rings, Vec3 axis) const;
  MeshBuilder& AddRevolved(const std::vector<Point>& points);

  void BeginShape() { _shapeStart = _data.vertices.size(); }
  std::uint32_t AddVertex(const Point& point);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void AddFace(std::initializer_list<Vec3> corners);
  void AddCap(Vec3 centre, const std::vector<Vec2>& outline, bool facingBack);
  /// Rows of `columns` points, which run to the right and then up when seen from the front.
  void AddGrid(const std::vector<Point>& points, std::size_t columns);

  MeshData _data;
  Vertex _pen;
  Mat4 _placement{1};
  glm::mat3 _normalPlacement{1};
  bool _mirrored = false;
  std::size_t _subMesh = 0;
  std::size_t _shapeStart = 0;
  Detail _detail;
  int _sides = _detail == Detail::Coarse ? 6 : 12;
  bool _faceted = false;
};

using MeshRecipe = std::function<void(MeshBuilder&)>;

/// A mesh that is built only when it is first drawn, so the recipe captures by value.
std::shared_ptr<Mesh> ModelMesh(MeshRecipe recipe);
/// The same, made once for each name.
std::shared_ptr<Mesh> ModelMesh(std::string_view name, MeshRecipe recipe);

}  // namespace engine
