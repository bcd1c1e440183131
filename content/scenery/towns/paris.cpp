/*
 * Describes the Paris scenery as a Town: low mansions for the plots, and clouds, an iron tower and
 * a domed church as the sights. The tower is made of flat faces of girders, drawn twice at
 * different depths, with solid decks over the joints. The mansions work out their own height from
 * the plot and take their remaining variety from the generator.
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

constexpr Color kSlate = OwnColor(0x6f74b8);

/// Cream stone under a steep slate roof, with dormers and chimneys or a dome. Paris builds low.
void ModelMansion(MeshBuilder& mesh, const Plot& plot, RandomGenerator& random) {
  constexpr float kRoofHeight = 4.5f;
  // Lowers the plot's roof line and evens it out: a top at 20 gives eaves at 5, and one at 0 gives
  // -6.
  const Vec3 eaves(plot.top.x, plot.top.y * 0.55f - 6, plot.top.z);
  // The height is measured from the eaves, so the walls reach down to the fog floor however low
  // the eaves come.
  const Vec3 size(plot.size.x + 2, eaves.y - City::kFogFloor, plot.size.z + 5);
  // Half the town's colour, and half its own.
  AddStoreys(mesh.Paint(Color::Hex(0xfff0dc, random.Between(0.2f, 0.7f))), eaves, size, {2.6f, 4});
  AddBlock(mesh.Paint(OwnColor(0xfff6ec)), eaves, {size.x + 0.8f, 0.5f, size.z + 0.8f});
  AddBlock(mesh.Paint(kSlate), eaves + kUp * 0.5f, {size.x, kRoofHeight, size.z}, 0.76f);

  // The cornice takes 0.5 and the roof 4.5, so the dome or the chimneys start 5 above the eaves.
  const Vec3 ridge = eaves + kUp * (kRoofHeight + 0.5f);
  if (random.Next(4) == 0) {
    const float radius = size.x * 0.3f;
    Windowless(mesh.Sides(8).Lathe(
        ridge, {{radius, 0}, {radius * 0.9f, 3}, {radius * 0.5f, 5.5f}, {0.4f, 6.5f}, {0, 10}}));
  } else {
    for (const float end : {-0.25f, 0.25f})
      AddBlock(mesh.Paint(OwnColor(0xe8907a)), ridge + Vec3(0, 0, end * size.z), {size.x * 0.3f, 1.8f, 1});
  }
  if (!plot.close) return;
  // Three dormers on the -z side and three on the -x side, the other two sides having none. Far
  // plots skip them.
  for (const float place : {-0.26f, 0.f, 0.26f}) {
    AddBlock(mesh.Paint(OwnColor(0xfff6ec)), eaves + Vec3(place * size.x, 1, -0.45f * size.z),
             {1.5f, 2.2f, 1.8f});
    AddBlock(mesh, eaves + Vec3(-0.44f * size.x, 1, place * size.z), {1.6f, 2.2f, 1.5f});
  }
}

// One flat face at depth z. Its half-width shrinks with height along an exponential: 21.7 at the
// ground, about 8.4 at 27 and 1.5 at 88. The sections share their ends at 18 and 37, so the
// outline runs on unbroken, and the decks sit at the same heights.
void ModelIronFace(MeshBuilder& mesh, float z) {
  const auto outer = [](float y) { return 21 * std::exp(-y / 27) + 0.7f; };
  AddGirders(mesh, {{-4, 18}, 4, outer, Vec2(16, 6)}, 1.3f, z);
  AddGirders(mesh, {{18, 37}, 4, outer, Vec2(6, 2)}, 1.15f, z);
  AddGirders(mesh, {{37, 88}, 12, outer}, 1, z);
  // Twelve chords make the half arch between the legs. Each one draws on to the next angle, so the
  // loop stops at 165, whose beam ends at 180. The arch peaks at 14, below the first deck.
  for (float degrees = 0; degrees < 180; degrees += 15) {
    const auto arch = [](float at) {
      return Vec2(std::cos(glm::radians(at)) * 13.5f, 1 + std::sin(glm::radians(at)) * 13);
    };
    AddBeam(mesh, arch(degrees), arch(degrees + 15), 1.5f, z);
  }
}

void ModelEiffelTower(MeshBuilder& mesh) {
  constexpr Color kIron = Color::Hex(0x5e4478);
  // The far face, paler, a little narrower and set 2 back, shows through the near one and gives
  // the tower depth. The bare At() that follows clears the shift and scale before the near face.
  ModelIronFace(mesh.Glow(1).Paint(Color::Hex(0x9c7cb0)).At({0.5f, 0, 0}, {}, {0.84f, 1, 1}), 2);
  ModelIronFace(mesh.Paint(kIron).At(), 0);
  mesh.Box(kUp * 18.f, {27, 3.6f, 2}).Box(kUp * 37.f, {15.5f, 2.8f, 2}).Box(kUp * 88.f, {5.6f, 3, 2});
  mesh.TaperedBox(kUp * 89.f, 4.5f, {3.6f, 2}, {1.2f, 1}).TaperedBox(kUp * 93.f, 8, Vec2(1), Vec2(0.3f));
  mesh.Paint(Color::Hex(0xffd98a));
  for (const Vec2& deck : {Vec2(12.5f, 18.4f), Vec2(6.8f, 37.3f), Vec2(2, 88.3f)})
    AddBeam(mesh, {-deck.x, deck.y}, deck, 0.8f, -2);
}

/// The white domes on their hill.
void ModelBasilica(MeshBuilder& mesh) {
  const std::vector<Vec2> dome{{10, 0},    {10, 14},   {11, 14},   {10.5f, 22},
                               {7.5f, 31}, {2.5f, 37}, {2.2f, 43}, {0, 49}};
  mesh.Glow(0.4f).Paint(Color::Hex(0xa99ad8)).Sides(12).Lathe({}, {{85, -10}, {62, 22}, {38, 38}, {0, 40}});
  mesh.Paint(Color::Hex(0xfffaf4)).Box(kUp * 47.f, {52, 20, 20}).Lathe(kUp * 55.f, dome);
  // The same profile at 0.55 of its size: 49 becomes about 27, so the side domes end near 82 and
  // the main one at 104.
  for (const float side : {-1.f, 1.f}) mesh.At({side * 19, 55, -6}, {}, Vec3(0.55f)).Lathe({}, dome);
  mesh.At().Paint(Color::Hex(0x8f7cc0));
  // Doorways at -12, clear of the wall, whose front is at -10.
  for (const float x : {-8.f, 0.f, 8.f})
    mesh.Polygon({x, 41, -12}, {{-2.4f, 0}, {-2.4f, 8}, {0, 11}, {2.4f, 8}, {2.4f, 0}});
}

void AddSights(SceneObject& parent) {
  AddClouds(parent, engine::kWhite, Color::Hex(0xf6cfe8));
  ShowFar(AddFarPlace(parent, "Eiffel Tower", {.right = -12, .up = 1, .size = 15.5f}), 0.04f,
          ModelEiffelTower);
  ShowFar(AddFarPlace(parent, "Basilica", {.right = 12, .size = 9.5f, .rank = 1}), 0.12f, ModelBasilica);
}

}  // namespace

Town Paris() {
  return {"Paris",
          ModelMansion,
          AddSights,
          3,
          {.sun = {0.45f, 0.4f, 0.32f}, .sky = {0.7f, 0.68f, 0.79f}, .ground = {0.6f, 0.53f, 0.62f}}};
}

}  // namespace content
