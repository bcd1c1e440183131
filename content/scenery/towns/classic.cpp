/*
 * Describes the Classic scenery as a Town: a function that models one tower, a function that adds
 * the distant sights, and the numbers for skyline and light. The tower function draws its variety
 * from the generator it is handed, so the order of its draws is part of the look. The sights are
 * built once and then moved by looping clips, and the wheel hangs in a child of its stand so that
 * it can turn while the stand keeps still.
 */
#include "content/scenery/parts/buildings.h"
#include "content/scenery/parts/distance.h"
#include "content/scenery/towns/towns.h"
#include "engine/animation/animator.h"

namespace content {
namespace {

using engine::Color;
using engine::kUp;
using engine::MeshBuilder;
using engine::RandomGenerator;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

constexpr Color kFairground[] = {Color::Hex(0xff5d73), Color::Hex(0xffc933), Color::Hex(0x19d3c5),
                                 Color::Hex(0x8a5cff)};
// Shared by the stand's beams and the wheel's place in AddSights; both must use it, or the wheel
// turns about a point off its hub.
constexpr float kHubHeight = 54;

void ModelTower(MeshBuilder& mesh, const Plot& plot, RandomGenerator& random) {
  // Braces fix the order of these two draws, red before green, which a call in parentheses would
  // not.
  const Color walls = Color{random.Between(0.85f, 1), random.Between(0.9f, 1), 1};
  const Vec2 window = random.Next(3) == 0 ? Vec2(40, 3) : Vec2(random.Between(2.2f, 3.2f), 3.2f);
  Vec3 top = plot.top, size = plot.size;
  for (int tier = random.Next(2); tier >= 0; --tier) {
    AddStoreys(mesh.Paint(walls), top, size, window);
    AddBlock(mesh.Paint(OwnColor(0xe4efff)), top, {size.x + 0.6f, 0.7f, size.z + 0.6f});
    if (tier == 0) break;
    // The upper tier stands on the lower one: top is the top of a tier, so raising it by the new
    // height puts the new tier's foot on the old roof. A tier 7 high moves top up by 7.
    size = {size.x * 0.66f, random.Between(5, 9), size.z * 0.66f};
    top.y += size.y;
  }
  // Starts above the 0.7 parapet, so that what follows stands on it and not inside it.
  const Vec3 roof = top + kUp * 0.7f;
  if (random.Next(3) == 0) AddAerial(mesh, roof, 9);
  if (!plot.close) return;
  AddCooler(mesh, roof + Vec3(-0.25f, 0, -0.25f) * size, 1.8f);
  (random.Next(2) == 0 ? AddShrub : AddWaterTank)(mesh, roof + Vec3(0.2f, 0, 0.22f) * size, 4.2f);
}

void ModelWheelStand(MeshBuilder& mesh) {
  mesh.Glow(1).Paint(Color::Hex(0x4f63c8));
  for (const float side : {-1.f, 1.f}) AddBeam(mesh, {side * 25, -10}, {0, kHubHeight}, 2.8f, -2);
  AddDisc(mesh, {0, kHubHeight, -2}, 5.5f);
  AddDisc(mesh.Paint(kFairground[1]), {0, kHubHeight, -3}, 3.2f);
}

void ModelWheel(MeshBuilder& mesh) {
  constexpr int kCabins = 16;
  constexpr float kRadius = 36;
  // Takes a float so that halves work too: cabin 0.5 is 11.25 degrees round, and cabin 16 comes
  // back to cabin 0, which closes the rings.
  const auto at = [](float cabin, float radius) {
    const float angle = 2 * engine::kPi * cabin / kCabins;
    return Vec2(std::cos(angle), std::sin(angle)) * radius;
  };
  mesh.Glow(1);
  for (int i = 0; i < kCabins; ++i) {
    const auto cabin = static_cast<float>(i);
    AddBeam(mesh.Paint(engine::kWhite), {}, at(cabin, kRadius), 0.7f);
    AddBeam(mesh, at(cabin, kRadius * 0.6f), at(cabin + 1, kRadius * 0.6f), 0.8f);
    // Two chords for each cabin give the rim 32 sides, rounder than the 16 of the inner ring.
    for (const float half : {0.f, 0.5f})
      AddBeam(mesh, at(cabin + half, kRadius), at(cabin + half + 0.5f, kRadius), 1.8f);
    AddDisc(mesh.Paint(kFairground[i % 4]), {at(cabin, kRadius + 1.5f), -1}, 4, 12);
    AddDisc(mesh.Paint(engine::kWhite), {at(cabin, kRadius + 1.5f), -2}, 1.6f, 8);
  }
}

void ModelBalloon(MeshBuilder& mesh, Color color) {
  constexpr int kGores = 12;
  int corner = 0;
  mesh.Glow(0.45f).Sides(kGores).Faceted();
  mesh.Lathe({}, {{7, 20}, {22, 38}, {33, 54}, {36, 68}, {32, 83}, {20, 95}, {0, 100}})
      .Reshape([&](engine::Vertex& vertex) {
        // Counts the corners as they come, four to a face: 0 to 3 take the colour, 4 to 7 white.
        // With 12 gores the last face is white beside a coloured first one; an odd number would
        // put two alike together.
        vertex.color = engine::Pixel::From(corner++ / 4 % 2 == 0 ? color : engine::kWhite);
      });
  mesh.Paint(Color::Hex(0x8a5a44)).TaperedBox({}, 10, Vec2(11), Vec2(13));
  for (const float side : {-1.f, 1.f}) AddBeam(mesh, {side * 5, 10}, {side * 7, 21}, 1.4f);
}

// Plays one clip for ever. The clip must end in the pose it starts from, as the full turn and the
// rise and fall below do, or the loop jumps.
void Loop(SceneObject& object, engine::Clip clip) {
  object.Add<engine::Animator>(engine::AnimatorGraph().State(clip.Looping()), engine::TimeBase::Real)
      .cosmetic = true;
}

void AddSights(SceneObject& parent) {
  AddClouds(parent, engine::kWhite, Color::Hex(0xd5ecff));
  SceneObject& stand =
      ShowFar(AddFarPlace(parent, "Big wheel", {.right = -13.3f, .size = 12}), 0.12f, ModelWheelStand);
  Loop(ShowFar(stand.AddChild("Wheel", kUp * kHubHeight), 0.12f, ModelWheel),
       engine::Clip("Turn").Turn("", {{0, Vec3(0)}, {80, Vec3(0, 0, 360), engine::Ease::Linear}}));

  constexpr Bearing kBalloons[] = {
      {12.5f, 7.5f, 4.6f, 1}, {7.5f, 4.6f, 2.2f, 1}, {-165, 9, 4.5f, 1}, {165, 13, 3, 1}};
  // Pairs each balloon with the fairground colour of the same index, so the balloons may not
  // outnumber the four colours. Their periods are 10, 12, 14 and 16 seconds, which keeps them from
  // bobbing in step.
  for (std::size_t i = 0; i < std::size(kBalloons); ++i) {
    const auto model = [color = kFairground[i]](MeshBuilder& mesh) { ModelBalloon(mesh, color); };
    const float seconds = 5 + static_cast<float>(i);
    Loop(ShowFar(AddFarPlace(parent, "Balloon", kBalloons[i]), 0.12f, model),
         engine::Clip("Float").Move("", {{0, Vec3(0)}, {seconds, kUp * 7.f}, {2 * seconds, Vec3(0)}}));
  }
}

}  // namespace

Town ClassicTown() { return {"Classic", ModelTower, AddSights, 5, {}}; }

}  // namespace content
