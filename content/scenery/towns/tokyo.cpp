/*
 * Describes the Tokyo scenery as a Town: dark towers with neon signs for the plots, and stars, an
 * orb, a lattice tower and a mountain as the sights. Glow and paint stay set on the builder from
 * one shape to the next, so the tower function orders its blocks by the settings they need. The
 * stars have a generator of their own, which leaves the towers' draws untouched.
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

Color DrawNeon(RandomGenerator& random) {
  constexpr Color kNeon[] = {OwnColor(0x35f0ff), OwnColor(0xff4fd8), OwnColor(0xffe14d), OwnColor(0x7dff9e)};
  return kNeon[random.Next(std::size(kNeon))];
}

/// A dark slab with a neon rim, a sign down its corner and sometimes a hoarding.
void ModelTower(MeshBuilder& mesh, const Plot& plot, RandomGenerator& random) {
  // Binds the members by position, so Plot must keep exactly these three in this order.
  const auto& [top, size, close] = plot;
  AddStoreys(mesh.Paint(engine::kWhite.Shaded(random.Between(0.75f, 1))), top, size, {2, 2.6f});
  // The cap lies above the neon rim but is added first, while the wall paint is still set.
  AddBlock(mesh, top + kUp * 0.5f, {size.x + 0.5f, 0.5f, size.z + 0.5f});
  AddBlock(mesh.Glow(1).Paint(DrawNeon(random)), top, {size.x + 0.4f, 0.5f, size.z + 0.4f});

  const int letters = random.Next(3, 6);
  // The sign is 2.4 wide and its middle is 1.2 out from the wall, so its edge just touches the
  // building.
  const Vec3 corner = top + Vec3(-size.x / 2 - 1.2f, -2, -size.z / 2);
  // Each letter has a cell 2.6 high: four letters make a sign of 10.4.
  const float signHeight = 2.6f * static_cast<float>(letters);
  AddBlock(mesh.Paint(DrawNeon(random)), corner - kUp * signHeight, {2.4f, signHeight, 0.5f});
  for (int i = 0; close && i < letters; ++i) {
    // The middle of cell i, a little in front of the sign's face. With four letters the last is
    // 9.1 down, 1.3 above the foot.
    const Vec3 letter = corner + Vec3(0, -1.3f - 2.6f * static_cast<float>(i), -0.4f);
    mesh.Paint(OwnColor(0x241660));
    for (int stroke = 0; stroke < 3; ++stroke) {
      const Vec2 at = Vec2(letter) + Vec2(random.Between(-0.4f, 0.4f), 0.6f * static_cast<float>(stroke - 1));
      // A letter is two level bars, 0.6 above and below its middle, joined by a stroke with a
      // random slant, which looks like writing without being any.
      const Vec2 half = stroke == 1 ? Vec2(random.Between(-0.3f, 0.3f), 0.9f) : Vec2(0.6f, 0);
      AddBeam(mesh, at - half, at + half, 0.3f, letter.z);
      Windowless(mesh);
    }
  }
  if (random.Next(3) == 0) {
    AddBlock(mesh.Paint(DrawNeon(random)), top + kUp * 2.f, {size.x * 0.7f, 4, 0.5f});
    AddDisc(mesh.Paint(OwnColor(0xffffff)), top + Vec3(0, 4, -0.5f), 1.4f, 10);
    Windowless(mesh);
  } else if (random.Next(2) == 0) {
    // Turns off the glow left on by the neon.
    AddAerial(mesh.Glow(0), top, 10);
  }
}

void ModelTokyoTower(MeshBuilder& mesh) {
  constexpr Color kOrange = Color::Hex(0xff5a36), kPale = Color::Hex(0xfff3e0);
  const auto outer = [](float y) { return 17 * std::exp(-y / 29) + 0.4f; };
  AddGirders(mesh.Glow(1).Paint(kOrange), {{-4, 20}, 4, outer, Vec2(13, 0)}, 1.3f);
  AddGirders(mesh, {{20, 38}, 3, outer}, 1.3f);
  for (int band = 0; band < 4; ++band) {
    // Bands of 8 run from 42 to 74 and the mast starts at 77. The two pale decks fill the gaps:
    // one spans 37 to 43, the other about 73.7 to 77.3.
    const float from = 42 + 8 * static_cast<float>(band);
    AddGirders(mesh.Paint(band % 2 == 0 ? kOrange : kPale), {{from, from + 8}, 2, outer}, 1.1f);
  }
  for (int band = 0; band < 4; ++band) {
    const float from = 77 + 6 * static_cast<float>(band);
    AddBeam(mesh.Paint(band % 2 == 0 ? kOrange : kPale), {0, from}, {0, from + 6},
            2 - 0.4f * static_cast<float>(band));
  }
  mesh.Paint(kPale).TaperedBox(kUp * 37.f, 6, {13, 2}, {15, 2}).Box(kUp * 75.5f, {6.5f, 3.6f, 2});
  AddBeam(mesh.Paint(Color::Hex(0x35c8ff)), {-6.3f, 40.3f}, {6.3f, 40.3f}, 1.6f, -2);
}

void ModelFuji(MeshBuilder& mesh) {
  const std::vector<Vec2> slopes{{-190, -10}, {-120, 22}, {-72, 52}, {-42, 76},
                                 {42, 76},    {72, 52},   {120, 22}, {190, -10}};
  mesh.Glow(1).Paint(Color::Hex(0x3c2a8c)).Polygon({}, slopes);
  // The snow, 2 in front of the mountain. It adds the peak above the flat top at 76 and ends in a
  // ragged edge. Its outer corners lie on the slopes, which pass through (-52, 68) and (-42, 76),
  // so a change to the slopes must be made here too.
  mesh.Paint(Color::Hex(0xf6e4ff))
      .Polygon({0, 0, -2}, {{-52, 68},
                            {-42, 76},
                            {-17, 100},
                            {-6, 98},
                            {5, 100},
                            {17, 99},
                            {42, 76},
                            {52, 68},
                            {34, 73},
                            {27, 62},
                            {14, 73},
                            {2, 60},
                            {-10, 73},
                            {-24, 63},
                            {-32, 74}});
}

void ModelStars(MeshBuilder& mesh) {
  constexpr int kStars = 420;
  // The fixed seed gives the same sky on every run.
  RandomGenerator random(8);
  for (int i = 0; i < kStars; ++i) {
    mesh.Glow(1).Paint(Color::Hex(0xffeeff).Shaded(random.Between(0.6f, 1)));
    // Turns each star to its own direction, 9 to 42 degrees off level and anywhere round, and then
    // sets it 950 out. Nine degrees is twice the town's skyline height of 4.5.
    mesh.At({}, {-random.Between(9, 42), random.Between(0, 360), 0});
    AddDisc(mesh, {0, 0, 950}, random.Between(1.1f, 2.2f), 4);
  }
}

void AddSights(SceneObject& parent) {
  // Goes straight under the parent and not in a far place, as the stars surround the whole scene
  // and have no single bearing.
  ShowFar(parent.AddChild("Stars"), 0, ModelStars);
  AddOrb(parent, {.right = 15.5f, .up = 11.3f, .size = 2.6f, .rank = 4}, Color::Hex(0xfff4d6));
  ShowFar(AddFarPlace(parent, "Tokyo Tower", {.right = -12, .up = 0.5f, .size = 16}), 0, ModelTokyoTower);
  ShowFar(AddFarPlace(parent, "Mount Fuji", {.right = 13.5f, .size = 9, .rank = 3}), 0.12f, ModelFuji);
}

}  // namespace

Town Tokyo() {
  return {"Tokyo",
          ModelTower,
          AddSights,
          4.5f,
          {.sun = {0.38f, 0.36f, 0.29f}, .sky = {0.62f, 0.6f, 0.79f}, .ground = {0.64f, 0.44f, 0.66f}}};
}

}  // namespace content
