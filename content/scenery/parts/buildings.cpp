/*
 * Builds walls with windows and the small things that stand on roofs, all for one shared material.
 * AddStoreys stretches the texture coordinates so that each unit square holds a window, while the
 * solid shapes pass through Windowless, which sets them to zero. Windowless changes only the
 * latest shape, so it has to be called after each one.
 */
#include "content/scenery/parts/buildings.h"

#include "engine/core/resources.h"

namespace content {

using engine::kUp;
using engine::MeshBuilder;
using engine::Vec2;
using engine::Vec3;
using engine::Vertex;

std::shared_ptr<engine::Material> BuildingMaterial() {
  return engine::Resources::Cached(
      "scenery/buildings", [] { return std::make_shared<engine::Material>("Buildings", "building"); });
}

void AddStoreys(MeshBuilder& mesh, Vec3 top, Vec3 size, Vec2 window) {
  const Vec3 half = size / 2.f;
  const Vec3 corners[] = {
      {-half.x, 0, -half.z}, {half.x, 0, -half.z}, {half.x, 0, half.z}, {-half.x, 0, half.z}};
  const Vec3 drop = kUp * size.y;
  for (int side = 0; side < 4; ++side) {
    const Vec3 left = top + corners[side], right = top + corners[(side + 1) % 4];
    // Whole windows only, and at least one: a wall 19.6 wide and 69.45 high gets 10 by 27 windows
    // of about 2 by 2.6.
    const Vec2 count = glm::max(glm::round(Vec2(glm::distance(left, right), size.y) / window), 1.f);
    // Which lamps are on follows from a window's number, so each wall starts from another.
    const Vec2 first = glm::floor(glm::mod(Vec2(left.x + left.z, left.y), 16.f));
    // The offset is a whole number, so windows still begin and end at the wall's corners.
    mesh.Quad(left - drop, left, right, right - drop).Reshape([&](Vertex& v) {
      v.uv = first + v.uv * count;
    });
  }
}

void Windowless(MeshBuilder& mesh) {
  mesh.Reshape([](Vertex& vertex) { vertex.uv = {}; });
}

void AddBlock(MeshBuilder& mesh, Vec3 base, Vec3 size, float taper) {
  const Vec2 plan(size.x, size.z);
  Windowless(mesh.TaperedBox(base, size.y, plan, plan * taper));
}

void AddWaterTank(MeshBuilder& mesh, Vec3 base, float size) {
  AddBlock(mesh.Paint(OwnColor(0x4a4470)), base, Vec3(0.42f, 0.25f, 0.42f) * size, 0.8f);
  const float radius = size * 0.3f;
  mesh.Paint(OwnColor(0xd9906a)).Sides(7);
  Windowless(mesh.Lathe(base, {{radius, size * 0.25f}, {radius, size * 0.78f}}));
  // The lid starts a little below the barrel's rim and is wider, which hides the barrel's open
  // top.
  Windowless(mesh.Paint(OwnColor(0x7a4f68)).Lathe(base, {{radius * 1.15f, size * 0.76f}, {0, size}}));
}

void AddAerial(MeshBuilder& mesh, Vec3 base, float size) {
  AddBlock(mesh.Paint(OwnColor(0xeef2ff)), base, Vec3(0.05f, 1, 0.05f) * size, 0.3f);
  AddBlock(mesh, base + kUp * (size * 0.6f), Vec3(0.25f, 0.03f, 0.03f) * size);
}

void AddCooler(MeshBuilder& mesh, Vec3 base, float size) {
  AddBlock(mesh.Paint(OwnColor(0xdfe5f7)), base, Vec3(1.2f, 0.8f, 1.5f) * size);
  mesh.Paint(OwnColor(0x59608f)).Sides(8);
  Windowless(
      mesh.Lathe(base, {{size * 0.48f, size * 0.8f}, {size * 0.42f, size * 0.92f}, {0, size * 0.92f}}));
}

void AddShrub(MeshBuilder& mesh, Vec3 base, float size) {
  // The pot widens upwards, and the crown's lowest point, at 0.2 of the size, sinks into the pot's
  // 0.3.
  AddBlock(mesh.Paint(OwnColor(0xf2e6da)), base, Vec3(0.45f, 0.3f, 0.45f) * size, 1.2f);
  Windowless(mesh.Paint(OwnColor(0x3fca82)).Sides(7).Sphere(base + kUp * (size * 0.62f), size * 0.42f));
}

}  // namespace content
