// The looks of what stands or lies on the roofs.
#include "content/scenery/course_look.h"
#include "content/scenery/parts/course_paints.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace content {
namespace {

using namespace course_paints;
using engine::Color;
using engine::kUp;
using engine::MeshBuilder;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

/// Keeps what is painted on a surface clear of it.
constexpr float kPaintLift = 0.03f;
/// Turns an outline in X and Y to lie on the ground, with its Y along Z.
const Vec3 kLyingDown{90, 0, 0};
constexpr Color kAmber = Color::Hex(0xff9d1f);

/// Slanted white bars across the near face of a box.
void AddWarningStripes(MeshBuilder& mesh, Vec3 centre, Vec3 size) {
  // The lean is never more than half the height, so on a low box the bars stay at 45 degrees or
  // steeper.
  const float half = size.y / 2, bar = 0.3f, slant = std::min(half, 0.22f);
  // One bar for every 0.85 of width, and at least one, so a narrow box is marked too: a width of
  // 2.6 gives 3.
  const int count = std::max(static_cast<int>(size.x / 0.85f), 1);
  mesh.Paint(kGround);
  for (int i = 0; i < count; ++i) {
    // Bars sit at the middles of equal shares of the width. The outline below is centred on `bar /
    // 2`, not on 0, which the last term takes back.
    const float x = ((static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f) * size.x - bar / 2;
    mesh.Polygon(centre + Vec3(x, 0, -size.z / 2 - kPaintLift / 2),
                 {{-slant, -half}, {slant, half}, {slant + bar, half}, {bar - slant, -half}});
  }
}

/// Three arrowheads in a row along Y, from amber to yellow.
void AddChevrons(MeshBuilder& mesh, Vec2 size, float depth) {
  for (const float place : {-1.f, 0.f, 1.f}) {
    // The factors are 0.25, 0.7 and 1.15, so the first arrowhead is still mostly amber.
    mesh.Paint(engine::Lerp(kAmber, kBoost, 0.7f + place * 0.45f));
    mesh.Extrusion({0, place * size.y * 0.29f, 0}, Chevron(size.x, size.y * 0.4f, size.y * 0.19f), depth);
  }
}

/// Squares of ink on every other place of a grid in X and Y about the origin.
void AddChequers(MeshBuilder& mesh, float width, int rows, float aboutSide) {
  // Rounding down makes whole squares fill the width exactly, a little larger than asked: 5 wide
  // at 0.6 gives 8 columns of 0.625. The depth follows from the same side, so it grows with them.
  const int columns = std::max(static_cast<int>(width / aboutSide), 1);
  const float side = width / static_cast<float>(columns);
  mesh.Paint(kInk);
  for (int row = 0; row < rows; ++row) {
    // Odd rows start one place later, which makes the pattern alternate. Only the ink is laid; the
    // light squares are whatever lies beneath.
    for (int column = row % 2; column < columns; column += 2) {
      const Vec2 corner = (Vec2(column, row) - Vec2(columns, rows) / 2.f) * side;
      mesh.Polygon({corner, 0}, {{0, 0}, {0, side}, {side, side}, {side, 0}});
    }
  }
}

void ModelFinishGate(MeshBuilder& mesh, float width) {
  constexpr float kHeight = 8.5f;
  constexpr float kSquare = 0.75f;
  constexpr Color kBalloons[] = {kObstacle, kBoost, kEdge};
  mesh.Glow(0.4f).Paint(kGround).Box(kUp * kHeight, {width, 2 * kSquare, 0.3f});
  for (const float side : {-1.f, 1.f}) {
    // The posts stand half their own thickness outside `width`, so the whole width stays clear,
    // and start 1 below the ground.
    const Vec3 foot(side * (width / 2 + 0.45f), -1, 0);
    // `At()` clears the placement that `AddChequers` was given at the end of the previous round.
    // Here `side` means below and above: one trim goes under the banner and the other over it.
    mesh.At().Sides(8).Paint(kBoost).Box({0, kHeight + side * (kSquare + 0.12f), 0}, {width, 0.24f, 0.5f});
    // The centre is half the post's height above the foot, so the post begins exactly there and
    // ends 9.7 above the ground.
    mesh.Paint(kObstacle).RoundedBox(foot + kUp * (kHeight / 2 + 1.1f), {0.9f, kHeight + 2.2f, 0.9f}, 0.2f);
    for (float place = -1; const Color& color : kBalloons) {
      // `place` runs through -1, 0 and 1 along with the colours, so the middle balloon floats
      // highest.
      const Vec3 centre = foot + Vec3(place * 0.75f, kHeight + 3.7f - std::abs(place) * 0.7f, place * 0.3f);
      mesh.Paint(color).Sides(10).Ellipsoid(centre, {0.6f, 0.72f, 0.6f});
      ++place;
    }
    // The banner is 0.15 deep on either side, so 0.18 leaves the usual lift. The far side is
    // turned round to face outwards.
    AddChequers(mesh.At({0, kHeight, side * 0.18f}, {0, side > 0 ? 180 : 0, 0}), width, 2, kSquare);
  }
}

/// Two masts that hold the cable's end by thin stays: the camera follows a rider through the gap between
/// them.
void ModelZipLinePost(MeshBuilder& mesh, float height) {
  constexpr float kHalfSpan = 2.2f;
  constexpr float kHeadroom = 0.7f;
  mesh.Paint(kBoost).Glow(0.5f).Sides(10).Sphere({}, 0.17f);
  for (const float side : {-1.f, 1.f}) {
    // The origin is the cable's end, so the ground is `height` below it, and the masts rise 0.7
    // above.
    const Vec3 foot(side * kHalfSpan, -height, 0), top(side * kHalfSpan, kHeadroom, 0);
    // Glow stays set from one part to the next, so it is put out here, or the second mast would
    // shine like the arrow before it.
    mesh.Paint(kSteel).Glow(0).Sides(6).Cone(foot, top, 0.15f, 0.09f);
    mesh.Sides(4).Cylinder({}, top, 0.025f);
    mesh.Paint(kBoost).Glow(0.5f).Sides(6).Cone(foot, foot + kUp * 0.5f, 0.28f, 0.18f);
    mesh.Extrusion(top + kUp * 0.3f, Chevron(1.1f, 0.75f, 0.36f), 0.12f);
  }
}

}  // namespace

void DressVault(SceneObject& object, Vec3 size) {
  AddLook(object, "Vault", size, [size](MeshBuilder& mesh) {
    mesh.Paint(kObstacle).Glow(0.4f).RoundedBox({}, size, 0.12f);
    // The stripes stop 0.2 short of either side, clear of the rounded corners, but keep the full
    // depth, which places them on the near face.
    AddWarningStripes(mesh, {}, {size.x - 0.4f, size.y * 0.44f, size.z});
  }).castsShadows = true;
}

void DressSlider(SceneObject& object, Vec3 size, float clearance) {
  // The measures given with the name are the ones the model depends on. `size.z` is left out
  // because the bar's depth is fixed.
  AddLook(object, "Slider", {size.x, size.y, clearance}, [=](MeshBuilder& mesh) {
    const Vec3 bar(size.x, size.y - clearance, 0.3f);
    // Raising the centre by half the clearance puts the bar's top level with the box's: at 2 high
    // and 0.85 clear, it spans -0.15 to 1.
    const Vec3 centre = kUp * (clearance / 2);
    for (const float side : {-1.f, 1.f}) {
      const Vec3 foot(side * (size.x / 2 - 0.2f), -size.y / 2, 0);
      // The legs are 0.1 longer than the opening, so that they end inside the bar with no gap.
      mesh.Paint(kSteel).TaperedBox(foot, clearance + 0.1f, {0.2f, 0.7f}, {0.16f, 0.16f});
    }
    mesh.Paint(kObstacle).Glow(0.4f).RoundedBox(centre, bar, 0.1f);
    // Arrows that say "under".
    const int arrows = std::max(static_cast<int>(size.x / 1.3f), 1);
    for (int i = 0; i < arrows; ++i) {
      const float x = ((static_cast<float>(i) + 0.5f) / static_cast<float>(arrows) - 0.5f) * size.x;
      // The half turn about Z makes the arrows point down.
      mesh.Paint(kGround).At(centre + Vec3(x, 0, -bar.z / 2 - kPaintLift / 2), {0, 0, 180});
      mesh.Polygon({}, Chevron(0.7f, bar.y * 0.62f, bar.y * 0.3f));
    }
  }).castsShadows = true;
}

void DressSpeedBoost(SceneObject& object, Vec2 size) {
  AddLook(object, "Boost", {size, 0}, [size](MeshBuilder& mesh) {
    // On a dark plate, yellow reads from afar even against white.
    mesh.Paint(kSteel).Sides(6).TaperedBox({}, 0.05f, size + 0.5f, size + 0.4f);
    // Lying down, the row of arrowheads follows Z, the way the runners go.
    AddChevrons(mesh.Glow(0.85f).At(kUp * 0.08f, kLyingDown), size * Vec2(0.92f, 1), 0.12f);
  });
}

void DressJumpBoost(SceneObject& object, Vec2 size) {
  AddLook(object, "Springboard", {size, 0}, [size](MeshBuilder& mesh) {
    constexpr float kRise = 0.35f;
    const float half = size.y / 2;
    mesh.Glow(0.6f)
        .Paint(kBoost)
        .At({}, {0, -90, 0})
        .Extrusion({}, {{-half, 0}, {half, kRise}, {half, 0}}, size.x);
    // The angle of the wedge's top, about 10 degrees for a length of 2.
    const float slope = glm::degrees(std::atan2(kRise, size.y));
    // The arrows are centred over the middle of the ramp, where it is half as high, and tilted by
    // its slope to lie along it.
    mesh.Paint(kSteel).At(kUp * (kRise / 2 + kPaintLift), kLyingDown - Vec3(slope, 0, 0));
    for (const float place : {-0.2f, 0.2f})
      mesh.Polygon({0, place * size.y, 0}, Chevron(size.x * 0.7f, size.y * 0.45f, size.y * 0.2f));
    // Arrows in the air at either side say "up".
    for (const float side : {-1.f, 1.f})
      AddChevrons(mesh.Glow(1).At({side * (size.x / 2 - 0.35f), 1.5f, half}), {0.8f, 1.7f}, 0.08f);
  });
}

void DressWallBoost(SceneObject& object, Vec2 size) {
  AddLook(object, "Wall boost", {size, 0}, [size](MeshBuilder& mesh) {
    // The columns say where the axes go: X up, Y along Z and depth sideways. So `size.x` is the
    // height, and the arrows point the way the runners go.
    const engine::Mat4 upright(glm::mat3(kUp, engine::kForward, engine::kRight));
    AddChevrons(mesh.Glow(0.85f).At(upright), size, 0.2f);
  });
}

void DressStartLine(SceneObject& object, float width) {
  AddLook(object, "Chequers", {width, 0, 0}, [width](MeshBuilder& mesh) {
    AddChequers(mesh.At(kUp * kPaintLift / 2.f, kLyingDown), width, 2, 0.6f);
  });
}

void DressFinishGate(SceneObject& object, float width) {
  // The line is a child of its own, so that it can lie a little beyond the gate without moving it.
  DressStartLine(object.AddChild("Line", {0, 0, 0.6f}), width);
  AddLook(object, "Gate", {width, 0, 0}, [width](MeshBuilder& mesh) {
    ModelFinishGate(mesh, width);
  }).castsShadows = true;
}

void DressZipLinePost(SceneObject& object, float height) {
  AddLook(object, "Post", {0, height, 0}, [height](MeshBuilder& mesh) {
    ModelZipLinePost(mesh, height);
  }).castsShadows = true;
}

void DressZipLineCable(SceneObject& object) {
  // A renderer that is already there is kept, and only its colours are replaced, so its other
  // settings last.
  auto* cable = object.Get<engine::LineRenderer>();
  (cable ? *cable : object.Add<engine::LineRenderer>()).colors = {kInk};
}

}  // namespace content
