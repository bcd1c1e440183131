/*
 * Paints the symbols, badges and switches in code, from shapes that are joined, cut and filled.
 * Silhouette gives the shape of a one-colour symbol, which Paint fills with white for the user to
 * tint and BadgeSprite sets on a coloured disc. The symbols with colours of their own, and the two
 * soft light effects, have their own branches in Paint. The three public functions wrap this in
 * named sprites. In these coordinates y grows upwards.
 */
#include "content/ui/icons.h"

#include <fmt/format.h>

#include "content/ui/theme.h"
#include "engine/render/builders/picture.h"

namespace content {
namespace {

using engine::Color;
using engine::kWhite;
using engine::LinearGradient;
using engine::Picture;
using engine::Shape;
using engine::Vec2;

// Every icon is drawn on a square of 100 by 100.
const Vec2 kMiddle{50, 50};
constexpr int kIconPixels = 128;
constexpr int kRaysPixels = 384;
constexpr Color kDarkGold = Color::Hex(0xe08a00);
constexpr Color kPaleGold = Color::Hex(0xffe583);

// Pale at the top and amber lower down, so gold parts look lit from above.
engine::Brush Gold() { return LinearGradient({50, 90}, kPaleGold, {50, 25}, theme::kAmber); }

// Drawn lying flat, then turned onto the diagonal, where a long key has more room: the blade's
// end, 47 from the middle, is then only about 33 from it in x and in y.
Shape KeyShape() {
  const Shape bow = Shape::Circle({22, 50}, 24) - Shape::Circle({22, 50}, 10.5f);
  const Shape blade = Shape::Line({{44, 50}, {97, 50}}, 13) | Shape::Line({{94, 50}, {94, 34}}, 11) |
                      Shape::Line({{76, 50}, {76, 36}}, 11);
  return (bow | blade).Turned(-45, kMiddle).Scaled(.94f, kMiddle).Moved({1, 5});
}

Shape GearShape() {
  Shape gear = Shape::Circle(kMiddle, 34);
  // Each bar crosses the whole wheel and makes two teeth, so four bars give eight. The hole is cut
  // last because the bars run through the middle.
  for (float degrees : {0.f, 45.f, 90.f, 135.f})
    gear = gear | Shape::Box(kMiddle, {19, 92}, 5).Turned(degrees, kMiddle);
  return gear - Shape::Circle(kMiddle, 15);
}

// Serves both as the check mark and as the cut in the shield.
Shape Tick() { return Shape::Line({{18, 50}, {40, 27}, {83, 73}}, 17); }

// Whatever is subtracted becomes a real hole, through which the background shows. One colour is
// all these shapes have, so inner details must be cut out or separated by gaps.
Shape Silhouette(Symbol symbol) {
  switch (symbol) {
    case Symbol::KeyOutline:
      return KeyShape();
    case Symbol::Gear:
      return GearShape();
    case Symbol::Lock:
      // The shackle is a whole rounded outline whose lower part disappears into the body; the
      // keyhole is cut after the two are joined.
      return (Shape::Box({50, 34}, {72, 56}, 12) | Shape::Box({50, 60}, {42, 58}, 21).Outline(12)) -
             (Shape::Circle({50, 39}, 8) | Shape::Line({{50, 38}, {50, 22}}, 8));
    case Symbol::Ad:
      return Shape::Box(kMiddle, {96, 72}, 17) - Shape::Polygon({{40, 35}, {66, 50}, {40, 65}}).Grown(4);
    case Symbol::Play:
      return Shape::Polygon({{28, 20}, {80, 50}, {28, 80}}).Grown(9);
    case Symbol::Back:
      return Shape::Line({{63, 84}, {29, 50}, {63, 16}}, 18);
    case Symbol::Next:
      return Shape::Line({{37, 84}, {71, 50}, {37, 16}}, 18);
    case Symbol::Close:
      return Shape::Line({{22, 22}, {78, 78}}, 18) | Shape::Line({{22, 78}, {78, 22}}, 18);
    case Symbol::Clock:
      return Shape::Circle(kMiddle, 40).Outline(12) | Shape::Line({{50, 72}, {50, 49}, {66, 39}}, 11);
    case Symbol::Calendar:
      // The star is taken out of the window before the window is cut from the page, so it stays
      // solid.
      return (Shape::Box({50, 45}, {86, 78}, 15) | Shape::Line({{31, 80}, {31, 91}}, 12) |
              Shape::Line({{69, 80}, {69, 91}}, 12)) -
             (Shape::Box({50, 39}, {66, 46}, 6) - Shape::Star({50, 38}, 5, 17, 8).Grown(2));
    case Symbol::Sound:
      return Shape::Polygon({{9, 39}, {26, 39}, {46, 21}, {46, 79}, {26, 61}, {9, 61}}).Grown(5) |
             Shape::Arc({48, 50}, 22, -42, 42, 9) | Shape::Arc({48, 50}, 42, -45, 45, 9);
    case Symbol::Haptics:
      return Shape::Box(kMiddle, {38, 76}, 9).Outline(10) |
             Shape::Line({{14, 72}, {6, 58}, {15, 43}, {7, 28}}, 7) |
             Shape::Line({{86, 72}, {94, 58}, {85, 43}, {93, 28}}, 7);
    case Symbol::Globe:
      return Shape::Circle(kMiddle, 42).Outline(9) | Shape::Ellipse(kMiddle, {18, 42}).Outline(8) |
             Shape::Line({{10, 50}, {90, 50}}, 8);
    case Symbol::Shield:
      return Shape::Polygon({{50, 89}, {17, 78}, {18, 47}, {29, 26}, {50, 11}, {71, 26}, {82, 47}, {83, 78}})
                 .Grown(6) -
             Tick().Scaled(.52f, {50, 54});
    case Symbol::Page:
      return Shape::Box(kMiddle, {72, 90}, 12) - (Shape::Line({{32, 70}, {68, 70}}, 9) |
                                                  Shape::Line({{32, 50}, {68, 50}}, 9) |
                                                  Shape::Line({{32, 30}, {52, 30}}, 9));
    case Symbol::Shirt:
      return Shape::Polygon({{30, 85},
                             {6, 67},
                             {17, 52},
                             {28, 59},
                             {28, 13},
                             {72, 13},
                             {72, 59},
                             {83, 52},
                             {94, 67},
                             {70, 85}})
                 .Grown(4) -
             Shape::Circle({50, 92}, 15);
    case Symbol::Star:
      return Shape::Star({50, 46}, 5, 44, 21).Grown(5);
    case Symbol::Chest:
      // The seam and a 32 by 38 opening are cut first, then an 18 by 24 latch is put back, which
      // leaves a gap of 7 all round it.
      return ((Shape::Box({50, 50}, {92, 76}, 24) | Shape::Box({50, 30}, {92, 36}, 7)) -
              (Shape::Box({50, 54}, {100, 7}) | Shape::Box({50, 50}, {32, 38}, 10))) |
             Shape::Box({50, 50}, {18, 24}, 5);
    case Symbol::Question:
      // The arc ends at -60 degrees, near (60, 47), which is where the curve down to the dot takes
      // over.
      return Shape::Arc({50, 64}, 20, -60, 180, 14) | Shape::Curve({60, 47}, {50, 42}, {50, 30}, 14) |
             Shape::Circle({50, 13}, 8.5f);
    case Symbol::Retry:
      // The arc runs 290 degrees and leaves a gap of 70. It starts at 100 degrees, near (44, 80),
      // where the arrowhead's base is centred.
      return Shape::Arc({50, 46}, 34, 100, 390, 14) | Shape::Polygon({{44, 94}, {44, 66}, {64, 80}}).Grown(4);
    // A symbol without a case above, Coin for example, also comes out as the tick. Paint handles
    // the coloured ones before it gets here, but BadgeSprite calls this directly.
    default:
      return Tick();
  }
}

void PaintCoin(Picture& picture) {
  const Shape star = Shape::Star({50, 51}, 5, 21, 10).Grown(3);
  // Each fill covers the ones before it. The face sits 2 higher than the rim's disc, so the rim
  // shows 8 at the bottom and 4 at the top, like a thick edge.
  picture.Fill(Shape::Circle(kMiddle, 49), Color::Hex(0xb86a00))
      .Fill(Shape::Circle({50, 52}, 43), Gold())
      .Fill(Shape::Circle({50, 52}, 32), Color::Hex(0xf7a511))
      .Fill(star.Moved({0, -3}), kDarkGold)
      .Fill(star, kPaleGold);
}

void PaintCrown(Picture& picture) {
  const Shape crown =
      Shape::Polygon({{20, 24}, {11, 68}, {34, 49}, {50, 79}, {66, 49}, {89, 68}, {80, 24}}).Grown(3) |
      Shape::Circle({11, 71}, 8) | Shape::Circle({50, 84}, 9) | Shape::Circle({89, 71}, 8);
  picture.Fill(crown, Gold())
      .Fill(Shape::Box({50, 20}, {70, 15}, 6), kDarkGold)
      .Fill(Shape::Circle({50, 43}, 7), theme::kCoral);
}

void PaintFlag(Picture& picture) {
  constexpr float kSquare = 20;
  picture.Fill(Shape::Circle(kMiddle, 48), kWhite);
  // With five squares in a row, an odd number, stepping by two gives a chequered board. Square 6,
  // for example, is column 1 of row 1, centred on (30, 30).
  for (int square = 0; square < 25; square += 2) {
    const Vec2 centre = (Vec2(square % 5, square / 5) + .5f) * kSquare;
    // The board reaches the picture's corners, so each square is clipped to a circle of 41, inside
    // the white disc of 48.
    picture.Fill(Shape::Box(centre, Vec2(kSquare)) & Shape::Circle(kMiddle, 41), theme::kInk);
  }
}

void PaintHand(Picture& picture) {
  const Shape hand = Shape::Line({{42, 84}, {42, 40}}, 16) | Shape::Line({{56, 58}, {56, 40}}, 15) |
                     Shape::Line({{69, 54}, {69, 38}}, 15) | Shape::Line({{81, 48}, {81, 34}}, 14) |
                     Shape::Line({{19, 46}, {42, 20}}, 16) | Shape::Box({61, 28}, {54, 42}, 19);
  // The same shape grown by 5 lies underneath as an outline.
  picture.Fill(hand.Grown(5), theme::kInk).Fill(hand, kWhite);
  // The fingers merge into one white shape, so thin lines part them again. The lines step down to
  // the right with the fingertips: the first runs from about 58 to 42, the last from about 54 to
  // 40.
  for (float x : {49.5f, 62.5f, 75.f})
    picture.Fill(Shape::Line({{x, 66 - x / 6}, {x, 46 - x / 12}}, 3), theme::kInk);
}

/// 1 in the middle, and smoothly down to 0 at the rim.
float Falloff(Vec2 point) { return glm::smoothstep(1.f, 0.f, glm::distance(point, kMiddle) / 50); }

Color Ray(Vec2 point) {
  constexpr float kRays = 12;
  const Vec2 out = point - kMiddle;
  // The sine is positive twelve times around the circle, once for each ray. Scaled by the radius
  // over the number of rays, it is close to the distance from a ray's edge, so the blend over .2
  // to either side is equally sharp near the middle and at the rim.
  const float fromEdge = std::sin(std::atan2(out.y, out.x) * kRays) * glm::length(out) / kRays;
  // The square root slows the fade, so rays carry further out than the glow: a falloff of .25
  // still gives .5.
  return kWhite.WithAlpha(glm::smoothstep(-.2f, .2f, fromEdge) * std::sqrt(Falloff(point)));
}

void Paint(Picture& picture, Symbol symbol) {
  // All the numbers here rest on this 100 by 100 extent, whatever the pixel size. A unit is 1.28
  // pixels for most symbols and 3.84 for Rays.
  picture.SetExtent(2.f * kMiddle);
  switch (symbol) {
    case Symbol::Coin:
      return PaintCoin(picture);
    case Symbol::Crown:
      return PaintCrown(picture);
    case Symbol::Flag:
      return PaintFlag(picture);
    case Symbol::Hand:
      return PaintHand(picture);
    case Symbol::Key:
      // The dark copy, 4 lower, gives the key its thickness.
      picture.Fill(KeyShape().Moved({0, -4}), kDarkGold).Fill(KeyShape(), Gold());
      return;
    case Symbol::Glow:
      picture.Fill([](Vec2 point) { return kWhite.WithAlpha(Falloff(point)); });
      return;
    case Symbol::Rays:
      picture.Fill(Ray);
      return;
    default:
      picture.Fill(Silhouette(symbol), kWhite);
  }
}

}  // namespace

std::shared_ptr<engine::Sprite> IconSprite(Symbol symbol) {
  const engine::IVec2 size(symbol == Symbol::Rays ? kRaysPixels : kIconPixels);
  // The name carries the symbol's number, so reordering the enum changes the names.
  auto sprite = engine::PaintSprite(fmt::format("icons/{}", static_cast<int>(symbol)), size,
                                    [symbol](Picture& picture) { Paint(picture, symbol); });
  // Mipmaps keep hard-edged icons smooth when they are drawn much smaller than painted; the two
  // soft gradients go without.
  sprite->texture->mipmaps = symbol != Symbol::Glow && symbol != Symbol::Rays;
  return sprite;
}

std::shared_ptr<engine::Sprite> BadgeSprite(Symbol symbol, Color ground) {
  // Three decimals are enough to tell 8-bit channels apart: 128 gives .502 and 129 gives .506.
  const std::string name = fmt::format("icons/badge/{}/{:.3f}/{:.3f}/{:.3f}", static_cast<int>(symbol),
                                       ground.r, ground.g, ground.b);
  auto sprite = engine::PaintSprite(name, engine::IVec2(kIconPixels), [symbol, ground](Picture& picture) {
    // Built like the coin, from a darker rim and a face 2 higher. The symbol is halved and raised
    // by the same 2 to sit in the middle of the face.
    picture.SetExtent(2.f * kMiddle)
        .Fill(Shape::Circle(kMiddle, 49), ground.Shaded(.62f))
        .Fill(Shape::Circle({50, 52}, 43),
              LinearGradient({50, 92}, engine::Lerp(ground, kWhite, .3f), {50, 20}, ground))
        .Fill(Silhouette(symbol).Scaled(.5f, kMiddle).Moved({0, 2}), kWhite);
  });
  sprite->texture->mipmaps = true;
  return sprite;
}

std::shared_ptr<engine::Sprite> SwitchSprite(bool on) {
  // Painted at two pixels per unit. The two states need different names because their pictures
  // differ.
  return engine::PaintSprite(on ? "icons/on" : "icons/off", kSwitchSize * 2.f, [on](Picture& picture) {
    const float radius = kSwitchSize.y / 2;
    // The knob's centre is one radius in from the end it rests at, which is the centre of the
    // track's rounding there. Being 6 smaller than that radius, with the track 1 smaller, it keeps
    // a border of 5.
    const Vec2 knob(on ? kSwitchSize.x - radius : radius, radius);
    picture.SetExtent(kSwitchSize)
        .Fill(Shape::Box(kSwitchSize / 2.f, kSwitchSize - 2.f, radius - 1), on ? theme::kGreen : theme::kInk)
        .Fill(Shape::Circle(knob - Vec2(0, 1.5f), radius - 5), theme::kInk.WithAlpha(.25f), 2)
        .Fill(Shape::Circle(knob, radius - 6), on ? kWhite : theme::kMuted);
  });
}

}  // namespace content
