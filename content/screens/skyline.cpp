/*
 * Paints a city from flat panels, from back to front: a glow, two rows of random towers, the
 * street, a haze above it, and the two near roofs. Later children cover earlier ones, so the calls
 * in AddSkyline are in painting order. One generator with a fixed seed serves both tower rows,
 * which keeps the picture the same each time it is built.
 */
#include "content/screens/skyline.h"

#include "content/ui/builders.h"
#include "engine/core/random.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

/// To either side of the middle: enough for a window three times as wide as it is tall.
constexpr float kReach = 1500;
constexpr float kStreetHeight = 190;
constexpr std::uint64_t kSeed = 7;

// Draws a width, a height and a gap for each tower, in that order. An extra draw, or a change of
// order, reshapes every tower after it, the nearer row included.
void AddTowers(SceneObject& screen, engine::RandomGenerator& random, Color color, Vec2 heights) {
  for (float x = -kReach; x < kReach;) {
    const float width = random.Between(46.f, 92.f);
    // Positions count from the tower's middle: a first tower 60 wide starts at -1500 and is placed
    // at -1470. The last one may reach past kReach.
    Panel(screen, "Tower", color, 0)
        .Sized(width, random.Between(heights.x, heights.y))
        .At(ui::kBottom, x + width / 2);
    x += width + random.Between(0.f, 8.f);
  }
}

/// `side` is -1 or 1.
void AddNearRoof(SceneObject& screen, float side, float height) {
  constexpr float kHalfGap = 120;
  constexpr float kWindowPitch = 44;
  // The top corner that faces the gap. Slab, edge and windows are all measured from it, so one set
  // of offsets serves both sides.
  const Vec2 edge = side < 0 ? ui::kTopRight : ui::kTopLeft;
  // `height` counts from the bottom of the screen, so a roof of 320 is a block of 130 on the
  // street. Its centre lies at 120 + 750 = 870, which puts its near edge at 120.
  const Panel block = Panel(screen, "Roof", theme::kPanel, 0)
                          .FadingTo(theme::kInk)
                          .Sized(kReach, height - kStreetHeight)
                          .At(ui::kBottom, side * (kHalfGap + kReach / 2), kStreetHeight);
  // Minus `side` points into the gap, so the slab juts out 8 over the wall.
  Panel(block, "Slab", engine::kWhite, 4).Sized(kReach, 16).At(edge, -side * 8, 8);
  Panel(block, "Edge", theme::kTeal, 4).Sized(34, 16).At(edge, -side * 8, 8);
  for (int window = 0; window < 64; ++window) {
    // Integer division makes 32 columns of two. The last column starts 24 + 31 * 44 = 1388 from
    // the edge, within the block's 1500.
    const Vec2 cell(window / 2, window % 2);
    // Lights windows 0 and 3 of every five, which looks irregular without using up random draws.
    const Color light = window * 7 % 5 < 2 ? theme::kYellow : theme::kRaised;
    Panel(block, "Window", light, 0)
        .Sized(22, 26)
        .At(edge, side * (24 + cell.x * kWindowPitch), -32 - cell.y * kWindowPitch);
  }
}

}  // namespace

void AddSkyline(SceneObject& screen) {
  engine::RandomGenerator random(kSeed);
  Icon(screen, Symbol::Glow, 620, engine::kWhite.WithAlpha(.7f)).At(ui::kBottom, 0, 160);
  AddTowers(screen, random, Color::Hex(0x9ccaf7), {340, 520});
  AddTowers(screen, random, Color::Hex(0x6fa8ee), {260, 400});
  const float width = ui::Canvas::kDesignSize.x;
  const Panel street =
      Panel(screen, "Street", theme::kInk, 0).Sized(width, kStreetHeight).At(ui::kBottom).Bleeding();
  Panel(screen, "Depths", theme::kPanel.WithAlpha(0), 0)
      .FadingTo(theme::kInk)
      .Sized(width, 150)
      .Above(street, 0);
  AddNearRoof(screen, -1, 320);
  AddNearRoof(screen, 1, 350);
}

}  // namespace content
