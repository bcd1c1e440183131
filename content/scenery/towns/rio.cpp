/*
 * Describes the Rio scenery as a Town: plots become either plain towers or green hills with
 * houses, and the sights are clouds, a statue on its hill and two rocks joined by a cable. The
 * tower function is the entry for a plot and hands some of the close ones to the hillside
 * function. Both can plant a palm, which is built in proportion to a single height.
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

void AddPalm(MeshBuilder& mesh, Vec3 base, float height) {
  const Vec3 crown = base + Vec3(-0.15f, 1, 0) * height;
  Windowless(mesh.Paint(OwnColor(0xb07a50)).Sides(4).Cone(base, crown, height * 0.05f, height * 0.03f));
  mesh.Paint(OwnColor(0x1fae62)).Sides(3);
  // Six fronds, each a tube that rises from the crown and then droops. For a palm 7 high the tip
  // is about 3.6 out and 0.8 below the crown.
  for (float degrees = 0; degrees < 360; degrees += 60) {
    const Vec3 out = engine::AngleAxis(degrees, kUp) * engine::kRight * height;
    const Vec3 bend = crown + out * 0.26f + kUp * (height * 0.1f);
    Windowless(mesh.Tube({crown, bend, crown + out * 0.52f - kUp * (height * 0.12f)}, height * 0.085f, 0));
  }
}

/// A green hill with small bright houses up its sides.
void ModelHillside(MeshBuilder& mesh, const Plot& plot, RandomGenerator& random) {
  constexpr Color kHouses[] = {OwnColor(0xff8a5c), OwnColor(0xffd24d), OwnColor(0xff7fb0), OwnColor(0x5cb8ff),
                               OwnColor(0xfff6e6)};
  // How much the hill widens for each unit down. The slope and the houses both use it, so the
  // houses stay on the surface: 23 down the hill is about 11.3 wide from its axis and the house
  // stands 11.8 out.
  constexpr float kSpread = 0.36f;
  const Vec3 summit = plot.top + Vec3(5, 0, 0);
  const float depth = plot.size.y;
  mesh.Paint(OwnColor(0x3fbf78)).Sides(7).Faceted();
  Windowless(mesh.Lathe(summit, {{18, -depth}, {3 + 28 * kSpread, -28}, {5, -5}, {3, -1}, {0, 0}}));
  mesh.Faceted(false);
  for (int house = 0; house < 11; ++house) {
    const float down = 2 + 2.1f * static_cast<float>(house);
    // Scatters the houses over a 115 degree arc without a draw: the remainders run 0, 47, 94, 26,
    // 73, 5, so neighbours in height are far apart round the hill.
    const Vec3 out = engine::AngleAxis(180 + static_cast<float>(house * 47 % 115), kUp) * engine::kForward;
    const Vec3 top = summit + out * (3.5f + down * kSpread) - kUp * down;
    const Vec3 size(random.Between(4, 5.5f), 5.2f, random.Between(4, 5.5f));
    AddStoreys(mesh.Paint(kHouses[random.Next(std::size(kHouses))]), top, size, {2.2f, 2.6f});
    AddBlock(mesh.Paint(OwnColor(0xd9603f)), top, {size.x + 0.6f, 1.2f, size.z + 0.6f}, 0.3f);
  }
  AddPalm(mesh, summit - kUp * 0.5f, 7);
}

void ModelTower(MeshBuilder& mesh, const Plot& plot, RandomGenerator& random) {
  // Three in five close plots become hills. A far plot stops at the first test and takes no draw
  // here, so swapping the tests would change every later draw.
  if (plot.close && random.Next(5) < 3) return ModelHillside(mesh, plot, random);
  const Vec3 top = plot.top - kUp * 4.f;
  AddStoreys(mesh.Paint(engine::kWhite.WithAlpha(random.Between(0.3f, 1))), top, plot.size,
             {random.Next(2) == 0 ? 40 : 3, 3});
  AddBlock(mesh.Paint(OwnColor(0xfffbea)), top, {plot.size.x + 0.8f, 0.7f, plot.size.z + 0.8f});
  if (plot.close) AddPalm(mesh, top + Vec3(-2, 0.7f, -3), 7);
}

void ModelRedeemer(MeshBuilder& mesh) {
  mesh.Glow(0.3f).Paint(Color::Hex(0x2fa878)).Sides(8).Faceted();
  mesh.Lathe({}, {{62, -10}, {40, 14}, {24, 30}, {15, 44}, {7, 50}, {0, 51}});
  mesh.Lathe({-34, 0, 8}, {{40, -10}, {22, 16}, {9, 27}, {0, 30}});
  // Runs from 49 to 56, from inside the hilltop to the hem of the robe.
  mesh.Paint(Color::Hex(0x8fa6a8)).TaperedBox(kUp * 49.f, 7, Vec2(10), Vec2(8));

  mesh.Glow(0.45f).Paint(Color::Hex(0xffffff)).At({}, {}, {1, 1, 0.7f});
  mesh.Lathe({}, {{4.9f, 56}, {4.4f, 68}, {4, 79}, {5, 88}, {4, 91}, {1.5f, 92}, {1.5f, 94}});
  mesh.At().Faceted(false).Ellipsoid(kUp * 96.f, {2.7f, 3.4f, 2.7f});
  for (const float side : {-1.f, 1.f}) {
    // One outline serves both arms; side -1 mirrors it in x. The outline begins at x 2 to 3,
    // inside the robe, so the shoulder shows no seam.
    mesh.At({}, {}, {side, 1, 1});
    mesh.Extrusion({},
                   {{2, 91.3f},
                    {18, 90.6f},
                    {22.5f, 90.4f},
                    {22.5f, 88.8f},
                    {18, 88.2f},
                    {17, 84.6f},
                    {9, 84.6f},
                    {3, 82}},
                   3);
  }
}

/// The two rocks, and the cable car between them.
void ModelSugarloaf(MeshBuilder& mesh) {
  const std::vector<Vec2> loaf{{44, -10}, {34, 30}, {28, 60}, {21, 82}, {11, 96}, {0, 100}};
  mesh.Glow(0.3f).Paint(Color::Hex(0x3f9f94)).Sides(9).Faceted().At({22, 0, 0}, {0, 0, 5}).Lathe({}, loaf);
  // The same profile at 0.55 of its height makes the lower rock, whose peak is at 55.
  mesh.Paint(Color::Hex(0x3fb584)).At({-58, 0, 0}, {}, {1, 0.55f, 1}).Lathe({}, loaf);
  // Joins the peaks: (-58, 55) is the lower one, and the higher one, leaning 5 degrees, has its
  // peak near (13, 99.6). Moving or tilting a rock means moving this end too.
  AddBeam(mesh.At().Glow(1).Paint(Color::Hex(0x2c5a6e)), {-58, 55}, {12, 99}, 0.9f, -30);
  // At x -24 the cable is at about 76, where the hanger starts. It ends at 70, inside the car,
  // whose roof is at 71.
  AddBeam(mesh, {-24, 76}, {-24, 70}, 0.9f, -30);
  mesh.Paint(Color::Hex(0xff5d73)).Box({-24, 68, -32}, {9, 6, 2});
}

void AddSights(SceneObject& parent) {
  AddClouds(parent, engine::kWhite, Color::Hex(0xe4f8dc));
  ShowFar(AddFarPlace(parent, "Christ the Redeemer", {.right = -12.5f, .size = 13}), 0.05f, ModelRedeemer);
  ShowFar(AddFarPlace(parent, "Sugarloaf", {.right = 12.5f, .size = 10, .rank = 1}), 0.15f, ModelSugarloaf);
}

}  // namespace

Town Rio() {
  return {"Rio",
          ModelTower,
          AddSights,
          3,
          {.sun = {0.48f, 0.42f, 0.28f}, .sky = {0.65f, 0.7f, 0.76f}, .ground = {0.56f, 0.56f, 0.54f}}};
}

}  // namespace content
