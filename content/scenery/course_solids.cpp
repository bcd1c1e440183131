// The looks of what runners stand on, climb and run along.
#include <fmt/format.h>

#include "content/scenery/course_look.h"
#include "content/scenery/parts/buildings.h"
#include "content/scenery/parts/course_paints.h"
#include "engine/core/random.h"

namespace content {
namespace {

using namespace course_paints;
using engine::Color;
using engine::kUp;
using engine::MeshBuilder;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// The trim band at the top of each building is this high, so the walls and the climbing panel both
// start this far below the roof.
constexpr float kSlabThickness = 0.55f;
constexpr float kKerbWidth = 0.36f;
constexpr float kKerbHeight = 0.14f;
// The walls stand back from the roof's edge by this much on each side. Ledges and climbing panels
// are placed against that inset face, so they must follow any change here.
constexpr float kOverhang = 0.2f;
/// A box that is taller than this stands in the street, and not on another roof.
constexpr float kTallestBlock = 20;
/// However high the course has climbed, its buildings must still reach the fog.
constexpr float kFoundations = 40;
/// Darker than the city, so that the course stands out from it.
constexpr Color kWalls{0.72f, 0.72f, 1};
/// Paler than the obstacles' coral, so that a runner in red stands out against a wall.
constexpr Color kWallFace = Color::Hex(0xff9a9e);
constexpr Color kWallShade = Color::Hex(0xff8494);
constexpr Color kTrim = Color::Hex(0xf0f4ff);
const Vec2 kWindow{2, 2.6f};

/// A slab darkens towards its near edge, which sets it off from the one before.
void AddSlab(MeshBuilder& mesh, Vec2 low, Vec2 high, float y, Color tone) {
  static constexpr Color kNearEdgeShade{0.93f, 0.945f, 0.975f};
  AddPatch(mesh.Paint(tone), low, high, y);
  // Reshape works on the shape just added, so it must follow the patch directly. Only the near
  // corners are shaded, and the blend between corners makes the gradient.
  mesh.Reshape([=](engine::Vertex& vertex) {
    if (vertex.uv.y == 0) vertex.color = engine::Pixel::From(vertex.color.color() * kNearEdgeShade);
  });
}

/// Courses of slabs across the way, which are what shows a runner's speed, between two darker gutters.
void ModelPaving(MeshBuilder& mesh, Vec3 size, FarEnd end) {
  const Vec2 kSlab{1.8f, 2.6f};
  constexpr float kLipLength = 0.5f;
  constexpr float kGutterWidth = 0.8f;
  constexpr Color kGutter = Color::Hex(0xb2bfdc);
  constexpr Color kTones[] = {Color::Hex(0xe9ebf0), Color::Hex(0xe3e6ee), Color::Hex(0xdce1ec),
                              Color::Hex(0xd6dcea)};
  const Vec2 half(size.x / 2, size.z / 2);
  const float top = size.y / 2, inner = half.x - kGutterWidth;
  // A roof that ends in an edge keeps its last half metre free of slabs, and a coloured strip
  // fills it after the loop.
  const Vec2 area(2 * inner, size.z - (end == FarEnd::Edge ? kLipLength : 0));
  // Slabs are stretched to fit a whole number of them. A roof 10 wide and 30 long with an edge has
  // an area of 8.4 by 29.5, which gives 5 by 11 slabs of 1.68 by 2.68. The minimum of 1 keeps a
  // tiny roof from dividing by zero.
  const engine::IVec2 slabs = glm::max(glm::round(area / kSlab), 1.f);
  const Vec2 slab = area / Vec2(slabs);
  // The seed comes from the size alone, because roofs of one size share a mesh and must not depend
  // on which was built first.
  engine::RandomGenerator random(static_cast<std::uint64_t>(size.x * 7 + size.z * 131));
  for (int row = 0; row < slabs.y; ++row) {
    const float near = slab.y * static_cast<float>(row) - half.y, far = near + slab.y;
    // Every other course is laid half a slab along.
    const int bond = row % 2;
    // Gives the x of a joint between slabs. With 5 slabs of 1.68, a shifted course has joints at
    // -4.2, -3.36, -1.68 and so on up to 3.36 and 4.2: the clamp cuts the first and last slab in
    // half, which is why such a course has one column more.
    const auto joint = [&](int index) {
      return std::clamp(slab.x * static_cast<float>(2 * index - bond) / 2 - inner, -inner, inner);
    };
    for (int column = 0; column < slabs.x + bond; ++column) {
      // Even columns draw from the first two tones and odd ones from the last two, so neighbours
      // in a course never match.
      const Color tone = kTones[column % 2 * 2 + random.Next(2)];
      AddSlab(mesh, {joint(column), near}, {joint(column + 1), far}, top, tone);
    }
    AddSlab(mesh, {-half.x, near}, {-inner, far}, top, kGutter);
    AddSlab(mesh, {inner, near}, {half.x, far}, top, kGutter);
  }
  if (end == FarEnd::Edge) AddPatch(mesh.Paint(kEdge), {-half.x, area.y - half.y}, half, top);
}

// Adds the glowing band around the roof, its underside and a kerb on either side. The top is left
// open, since the paving covers it.
void ModelEdges(MeshBuilder& mesh, Vec3 size) {
  const Vec3 top = kUp * (size.y / 2);
  AddStoreys(mesh.Paint(kTrim).Glow(0.7f), top, {size.x, kSlabThickness, size.z}, kWindow);
  const Vec3 under = top - kUp * kSlabThickness;
  const Vec3 x(size.x / 2, 0, 0), z(0, 0, size.z / 2);
  // AddStoreys makes no lid or floor, so this closes the overhang as seen from below. Its corners
  // run the opposite way round to AddPatch, which makes it face down.
  mesh.Glow(0).Quad(under - x - z, under + x - z, under + x + z, under - x + z);
  for (const float side : {-1.f, 1.f}) {
    // The kerb's outer foot is flush with the roof's edge: on a roof 10 wide it covers x from 4.64
    // to 5, within the gutter.
    const Vec3 base = top + Vec3(side * (size.x - kKerbWidth) / 2, 0, 0);
    mesh.Paint(kEdge).Glow(0.3f).TaperedBox(base, kKerbHeight, {kKerbWidth, size.z},
                                            {kKerbWidth * 0.7f, size.z});
  }
}

/// Ledges below the eaves, out of any runner's way, with what a roof would otherwise carry.
void ModelLedges(MeshBuilder& mesh, Vec3 size) {
  constexpr float kSpacing = 13;
  constexpr float kWidth = 2.3f;
  constexpr float kBelowRoof = 1.7f;
  constexpr float kLength = 5.5f;
  engine::RandomGenerator random(static_cast<std::uint64_t>(size.x * 7 + size.z * 131 + size.y));
  float side = random.Next(2) == 0 ? -1 : 1;
  // Ledges alternate between the sides, 13 apart. A roof 30 long gets two, at z -8.5 and 4.5, and
  // one of 12 or less gets none.
  for (float z = kSpacing / 2 - size.z / 2; z + kLength < size.z / 2; z += kSpacing, side = -side) {
    // The ledge's inner edge meets the inset wall, not the roof's edge, so no gap shows beneath
    // the overhang.
    const Vec3 floor(side * ((size.x + kWidth) / 2 - kOverhang), size.y / 2 - kBelowRoof, z);
    AddBlock(mesh.Paint(kWalls.Shaded(1.15f)), floor - kUp * 0.4f, {kWidth, 0.4f, kLength});
    // The shift of 0.25 puts the furniture's middle 1.2 outside the roof's edge. The widest piece,
    // the lid of the water tank, has a radius of 3.4 * 0.3 * 1.15 = 1.17, and would reach over the
    // roof without the shift.
    const Vec3 near = floor + Vec3(side * 0.25f, 0, -1.3f), far = near + Vec3(0, 0, 2.6f);
    switch (random.Next(3)) {
      case 0:
        AddCooler(mesh, near, 1.2f);
        AddWaterTank(mesh, far, 3.4f);
        break;
      case 1:
        AddCooler(mesh, near, 1.2f);
        AddAerial(mesh, far, 3.6f);
        break;
      default:
        AddShrub(mesh, near, 2.3f);
        AddShrub(mesh, far, 2.7f);
    }
  }
}

// Builds the windowed walls below the trim. Only tall buildings of enough width get ledges, as a
// low block may stand on another roof.
void ModelBuilding(MeshBuilder& mesh, Vec3 size) {
  constexpr float kNarrowestWithLedges = 11;
  const bool tall = size.y > kTallestBlock;
  // A box 30 high has walls of 69.45, from 14.45 down to -55, which is 40 below its own foot. A
  // low block's walls end exactly at its foot.
  const Vec3 walls(size.x - 2 * kOverhang, size.y - kSlabThickness + (tall ? kFoundations : 0),
                   size.z - 2 * kOverhang);
  AddStoreys(mesh.Paint(kWalls).Glow(0.4f), kUp * (size.y / 2 - kSlabThickness), walls, kWindow);
  if (tall && size.x >= kNarrowestWithLedges) ModelLedges(mesh.Glow(0.15f), size);
}

/// Holds scattered over a coral panel, and arrows up its middle.
void ModelClimbingWall(MeshBuilder& mesh, Vec3 size, float climbHeight) {
  // The ground colour is listed twice, so that half of the draws pick it.
  constexpr Color kHolds[] = {kGround, kBoost, kGround, kEdge};
  constexpr float kSpacing = 1.25f;
  // A jump across a gap may meet the wall below the roof that it left.
  constexpr float kSpare = 1.5f;
  // The margin is 0.8 on each side, but a wall narrower than 6.4 keeps three quarters of its width
  // instead. A climb of 3 on a high wall gives a panel 3.95 tall, whose foot is 4.5 below the
  // roof.
  const Vec2 panel(std::max(size.x - 1.6f, size.x * 0.75f),
                   std::min(climbHeight + kSpare, size.y) - kSlabThickness);
  // The panel's back touches the inset wall and its front stays 0.04 behind the roof's edge, so it
  // never sticks out past the slab.
  const Vec3 centre(0, size.y / 2 - kSlabThickness - panel.y / 2, kOverhang * 0.6f - size.z / 2);
  mesh.Paint(kWallFace).Glow(0.8f).Box(centre, {panel, kOverhang * 0.8f}).Reshape([](engine::Vertex& vertex) {
    if (vertex.uv.y == 0) vertex.color = engine::Pixel::From(kWallShade);
  });

  engine::RandomGenerator random(static_cast<std::uint64_t>(panel.x * 31 + panel.y * 7));
  const engine::IVec2 cells = glm::max(glm::round(panel / kSpacing), 1.f);
  // This plane is 0.02 in front of the panel, which keeps the arrows from flickering against its
  // surface. The holds add 0.02 to z to sit on the surface itself.
  const Vec3 face = centre - engine::kForward * (kOverhang * 0.5f);
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column) {
      const Vec2 place = ((Vec2(column, row) + 0.5f) / Vec2(cells) - 0.5f) * panel;
      // The middle is kept free for the arrows, which reach 0.75 to each side. Elsewhere every
      // other cell is left empty, like a chessboard.
      if (std::abs(place.x) < kSpacing * 0.8f || (row + column) % 2 == 0) continue;
      const Vec3 hold =
          face + Vec3(place + Vec2{random.Between(-0.3f, 0.3f), random.Between(-0.3f, 0.3f)}, 0.02f);
      const float radius = random.Between(0.17f, 0.27f);
      mesh.Paint(kHolds[random.Next(std::size(kHolds))]).Sides(6);
      mesh.Lathe(hold, {{radius, 0}, {radius * 0.7f, 0.13f}, {0, 0.16f}}, -engine::kForward);
    }
    // One arrow for each row of cells, at the row's middle: three rows on a panel 3.95 tall put
    // them at about -1.32, 0 and 1.32.
    const float y = ((static_cast<float>(row) + 0.5f) / static_cast<float>(cells.y) - 0.5f) * panel.y;
    mesh.Paint(kGround).Glow(1).Polygon(face + kUp * y, Chevron(1.5f, 0.8f, 0.32f));
  }
}

void ModelRunWall(MeshBuilder& mesh, Vec3 size) {
  constexpr float kPanelLength = 3.5f;
  constexpr float kFrame = 0.3f;
  // Rounding down keeps panels at least 3.5 long, unless the wall itself is shorter: 12 gives
  // three panels of 4, and 3 gives one of 3.
  const int panels = std::max(static_cast<int>(size.z / kPanelLength), 1);
  const float length = size.z / static_cast<float>(panels);
  mesh.Glow(0.8f);
  for (int i = 0; i < panels; ++i) {
    const Vec3 top(0, size.y / 2, (static_cast<float>(i) + 0.5f) * length - size.z / 2);
    const Vec3 drop = kUp * size.y, along(0, 0, length / 2), out(size.x / 2, 0, 0);
    mesh.Paint(i % 2 == 0 ? kWallShade : kWallFace);
    for (const float side : {-1.f, 1.f}) {
      // The side's sign flips both x and z, which is half a turn and not a mirror image, so the
      // quads on both sides face outwards.
      const Vec3 left = top + (out - along) * side, right = top + (out + along) * side;
      mesh.Quad(left - drop, left, right, right - drop);
    }
  }
  mesh.Paint(kTrim).Glow(0.7f);
  // Rails at a runner's height lead the eye along the wall.
  for (const float y : {-0.12f, 0.14f}) mesh.Box(kUp * (y * size.y), {size.x + 0.06f, 0.12f, size.z});
  // Rails, caps and posts stand out by slightly different amounts (0.06, 0.12 and 0.1 in all),
  // because faces in one plane would flicker.
  for (const float end : {-1.f, 1.f}) {
    mesh.Box({0, end * size.y / 2, 0}, {size.x + 0.12f, kFrame, size.z + kFrame + 0.02f});
    mesh.Box({0, 0, end * size.z / 2}, {size.x + 0.1f, size.y, kFrame});
  }
  mesh.Paint(kSteel).Glow(0);
  // Two legs carry the wall down into the fog, starting exactly at its lower face.
  for (const float end : {-0.35f, 0.35f})
    mesh.Box({0, -(size.y + kFoundations) / 2, end * size.z}, {size.x * 0.7f, kFoundations, size.x * 0.7f});
}

}  // namespace

void DressRoof(SceneObject& object, Vec3 size, FarEnd end) {
  // The far end has to show in the name, since the name and size alone decide which mesh is
  // shared.
  auto& paving = AddLook(object, end == FarEnd::Edge ? "Paving" : "Joined paving", size,
                         [=](MeshBuilder& mesh) { ModelPaving(mesh, size, end); });
  paving.receivesShadows = true;
  paving.role = engine::Renderer::Role::Floor;

  // This must agree with the test in ModelBuilding: at exactly 20 a box is still a block, with
  // short walls and a shadow of its own.
  const bool block = size.y <= kTallestBlock;
  AddLook(object, "Edges", size, [size](MeshBuilder& mesh) { ModelEdges(mesh, size); });
  auto& building =
      AddLook(object, "Building", size, [size](MeshBuilder& mesh) { ModelBuilding(mesh, size); });
  // The windows lie in the texture coordinates that AddStoreys writes, and need this material to
  // appear.
  building.materials = {BuildingMaterial()};
  building.castsShadows = block;
  if (!block) building.role = engine::Renderer::Role::Backdrop;
}

void DressClimbWall(SceneObject& object, Vec3 size, float climbHeight, FarEnd end) {
  DressRoof(object, size, end);
  // The climb's height shapes the panel but is not part of the size, so it goes into the name to
  // keep walls of different climbs from sharing a mesh.
  AddLook(object, fmt::format("Climbing wall {:.2f}", climbHeight), size,
          [=](MeshBuilder& mesh) { ModelClimbingWall(mesh, size, climbHeight); });
}

void DressRunWall(SceneObject& object, Vec3 size) {
  AddLook(object, "Run wall", size, [size](MeshBuilder& mesh) { ModelRunWall(mesh, size); });
}

}  // namespace content
