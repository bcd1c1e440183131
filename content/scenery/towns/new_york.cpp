/*
 * Describes the New York scenery as a Town: stepped towers for the plots, and clouds, a low orb
 * and two landmarks in the distance. The landmark models set paint, glow and transform on the
 * builder, and each setting holds for the shapes after it until it is replaced. The order of the
 * calls therefore matters as much as the shapes.
 */
#include "content/scenery/parts/buildings.h"
#include "content/scenery/parts/distance.h"
#include "content/scenery/towns/towns.h"

namespace content {
namespace {

using engine::Color;
using engine::kUp;
using engine::MeshBuilder;
using engine::RandomGenerator;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

/// Stepped back as it rises, with a spire or a water tank.
void ModelTower(MeshBuilder& mesh, const Plot& plot, RandomGenerator& random) {
  const Color walls{random.Between(0.75f, 1), random.Between(0.8f, 1), 1};
  const int steps = random.Next(3);
  // Starts 2 lower for each step to come, which offsets part of the height the steps add. With two
  // steps of 4 to 7 each, the roof ends 4 to 10 above plot.top.
  Vec3 top = plot.top - kUp * static_cast<float>(2 * steps), size = plot.size;
  // Leaves only through the break, after the last tier has its ledge, so top and size still
  // describe the highest tier for the spire or tank below.
  for (int step = 0;; ++step) {
    AddStoreys(mesh.Paint(walls), top, size, {2, 4});
    AddBlock(mesh.Paint(OwnColor(0xf0b9a8)), top, {size.x + 0.4f, 0.6f, size.z + 0.4f});
    if (step == steps) break;
    size = {size.x * 0.7f, random.Between(4, 7), size.z * 0.66f};
    top.y += size.y;
  }
  if (steps == 2) {
    // Uses size.x for the depth as well, to make the crown square. It is 5 high, and the mast
    // starts at its top.
    AddBlock(mesh.Paint(OwnColor(0x63c2b0)), top, {size.x * 0.8f, 5, size.x * 0.8f}, 0.15f);
    AddBlock(mesh, top + kUp * 5.f, {0.7f, 7, 0.7f}, 0.1f);
  } else if (plot.close) {
    AddWaterTank(mesh, top + Vec3(-0.15f * size.x, 0.6f, -0.2f * size.z), 5.5f);
  }
}

void ModelLiberty(MeshBuilder& mesh) {
  constexpr Color kStone = Color::Hex(0xf3d2b4), kCopper = Color::Hex(0x5fe0c0);
  mesh.Glow(0.2f).Paint(kStone).At({}, {0, 20, 0});
  mesh.TaperedBox(kUp * -10.f, 24, Vec2(36), Vec2(30)).TaperedBox(kUp * 14.f, 16, Vec2(20), Vec2(16));
  mesh.Box(kUp * 30.f, {20, 2.5f, 20}).Box(kUp * 33.f, {14, 4, 14});

  // Replaces the pedestal's 20 degree turn, and flattens the robe to 0.8 of its depth.
  mesh.Paint(kCopper).At({}, {}, {1, 1, 0.8f}).Sides(9).Faceted();
  mesh.Lathe({},
             {{8.6f, 35}, {7.4f, 42}, {7.2f, 56}, {6.6f, 64}, {7.6f, 72}, {5.5f, 75.5f}, {2, 77}, {2, 80}});
  mesh.At().Faceted(false).Sides(10).Ellipsoid(kUp * 81.5f, {3.7f, 4.4f, 3.7f});
  // The raised arm, in two parts that meet at the elbow. It ends at height 93, inside the torch's
  // cone, which starts at 92, so no gap shows.
  mesh.Sides(7).Capsule({-5.5f, 73, 0}, {-9, 82, 0}, 3.1f, 2.4f).Capsule({-9, 82, 0}, {-10, 93, 0}, 2, 1.5f);
  mesh.Capsule({6, 72, 0}, {9.5f, 62, -2}, 2.8f, 2.4f).Capsule({9.5f, 62, -2}, {7, 60, -7}, 2);
  mesh.Cone({-10, 92, 0}, {-10, 98, 0}, 0.9f, 1.5f).Cylinder({-10, 97.5f, 0}, {-10, 99, 0}, 3);
  // Seven rays, 25 degrees apart: 0 gives 15, 30 gives 40, and 180 gives 165.
  for (float degrees = 0; degrees <= 180; degrees += 30) {
    const Vec3 ray(std::cos(glm::radians(15 + degrees * 5 / 6)), std::sin(glm::radians(15 + degrees * 5 / 6)),
                   0);
    mesh.Sides(4).Cone(Vec3(0, 83, -1) + ray * 3.f, Vec3(0, 83, -1) + ray * 10.f, 1.2f);
  }
  mesh.Paint(kCopper.Shaded(0.8f)).Sides(5).Tube({{6, 74, -4}, {1, 65, -6}, {-6, 57, -4}}, 1.5f);
  mesh.At({9, 66, -6}, {0, 0, -16}).Box({}, {6, 11, 1.5f});
  mesh.At()
      .Glow(1)
      .Paint(Color::Hex(0xffe14d))
      .Sides(8)
      .Lathe({-10, 99, 0}, {{1, 0}, {2.5f, 2.2f}, {1.6f, 4.5f}, {0, 8}});
}

void ModelEmpireTower(MeshBuilder& mesh) {
  const Vec2 kTiers[] = {{28, 22}, {22, 34}, {17, 66}, {13, 73}, {9, 77}, {4.5f, 86}};
  mesh.Glow(0.25f).At({}, {0, -24, 0});
  // Every box starts at -10 and is tier.y + 10 high, so its top lands on tier.y: the first is 32
  // high and ends at 22. The narrower ones pass up through the wider ones.
  for (const Vec2& tier : kTiers)
    mesh.Paint(Color::Hex(0x9a62b0))
        .TaperedBox(kUp * -10.f, tier.y + 10, {tier.x, tier.x * 0.7f}, {tier.x, tier.x * 0.7f});
  mesh.TaperedBox(kUp * 86.f, 4, Vec2(4), Vec2(1.2f)).TaperedBox(kUp * 90.f, 13, Vec2(1.2f), Vec2(0.3f));
  mesh.Glow(1).Paint(Color::Hex(0xffd9a0));
  // Lit strips on the face of the 17 wide tier, which is 11.9 deep: its front is at -5.95, just
  // behind -6.4. They start at 35 because the tier below reaches 34 and would cover them. The
  // outer two stop at 64, under that tier's top at 66.
  for (const float x : {-6.f, -2.f, 2.f, 6.f})
    AddBeam(mesh, {x, 35}, {x, std::abs(x) < 3 ? 71 : 64}, 1.1f, -6.4f);
  AddBeam(mesh, {0, 78}, {0, 85}, 1.6f, -2);
}

void AddSights(SceneObject& parent) {
  AddClouds(parent, Color::Hex(0xf2a6c0), Color::Hex(0xffd2a0));
  AddOrb(parent, {.right = 5, .up = 4.5f, .size = 5.5f, .rank = 4}, Color::Hex(0xfff0c0));
  ShowFar(AddFarPlace(parent, "Statue of Liberty", {.right = -12.5f, .size = 12.8f}), 0.06f, ModelLiberty);
  ShowFar(AddFarPlace(parent, "Empire tower", {.right = 13, .size = 14}), 0.2f, ModelEmpireTower);
}

}  // namespace

Town NewYork() {
  return {"New York",
          ModelTower,
          AddSights,
          6.5f,
          {.sun = {0.48f, 0.4f, 0.25f}, .sky = {0.66f, 0.66f, 0.8f}, .ground = {0.6f, 0.5f, 0.58f}}};
}

}  // namespace content
