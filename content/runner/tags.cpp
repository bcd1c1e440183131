/*
 * Paints emblems by id, each as a small stack of filled shapes on one picture. `TagPicture` finds
 * the painter in the table from `Tags` and runs it on a square canvas whose extent is set first,
 * as the painters count in fixed units with y upward. Each painter hands its whole silhouette to
 * `Sticker`, which lays the rim, the line and the body, then adds details to the picture it gets
 * back. Later fills cover earlier ones, so the order of the calls is the order of the layers.
 */
#include "content/runner/catalogue.h"
#include "content/runner/figure/colours.h"
#include "content/runner/motifs.h"
#include "content/runner/wardrobe.h"
#include "engine/render/builders/picture.h"

namespace content {
namespace {

using namespace dye;
using engine::Color;
using engine::Picture;
using engine::Shape;
using motif::kMiddle;

struct TagDesign {
  std::string_view id;
  void (*paint)(Picture&);
};

/// A white rim and a dark line make it read on a suit of any colour.
Picture& Sticker(Picture& picture, const Shape& outline, Color top, Color bottom) {
  // The widest goes first, since each fill hides the middle of the last: 4.5 units of white stay
  // visible outside 3 of ink.
  return picture.Fill(outline.Grown(7.5f), kSnow)
      .Fill(outline.Grown(3), kInk)
      .Fill(outline, engine::LinearGradient({50, 80}, top, {50, 20}, bottom));
}

Shape Gleam(engine::Vec2 from, engine::Vec2 control, engine::Vec2 to) {
  return Shape::Curve(from, control, to, 5);
}

// The second ellipse mirrors the first about x = 50, so {59, 68} also gives {41, 68}. Both keep
// the same radii.
Shape Pair(engine::Vec2 right, engine::Vec2 radii) {
  return Shape::Ellipse(right, radii) | Shape::Ellipse({100 - right.x, right.y}, radii);
}

void Star(Picture& p) { Sticker(p, motif::Star(), kLemon, Color::Hex(0xffb01f)); }

void Bolt(Picture& p) { Sticker(p, motif::Bolt(), kIce, kBlue); }

void Heart(Picture& p) {
  Sticker(p, motif::Heart(), kPink, kRed).Fill(Gleam({21, 62}, {22, 73}, {33, 74}), kSnow);
}

void Smile(Picture& p) {
  // One eye is an ellipse and the other a short curve bent upward, which makes a wink.
  Sticker(p, Shape::Circle(kMiddle, 38), kLemon, kGold)
      .Fill(Shape::Ellipse({37, 60}, {5, 9}) | Shape::Curve({56, 59}, {63, 67}, {71, 59}, 5), kInk)
      .Fill(Shape::Arc({50, 50}, 23, 205, 335, 6), kInk);
}

void Paw(Picture& p) {
  Sticker(p, Shape::Circle(kMiddle, 39), kGold, kOrange)
      .Fill(Pair({59, 68}, {7.5f, 10}) | Pair({74, 53}, {7, 9}) | Pair({57, 34}, {12, 10}) |
                Shape::Circle({50, 42}, 12),
            Color::Hex(0x5c2f1c));
}

void Flame(Picture& p) {
  // Scaling about {50, 16} keeps that point still, so the inner flame shrinks towards the foot of
  // the outer one: a point at y = 80 comes down to about 49.
  Sticker(p, motif::Flame(), kRed, kOrange).Fill(motif::Flame().Scaled(.52f, {50, 16}), kLemon);
}

void Target(Picture& p) {
  Sticker(p, Shape::Circle(kMiddle, 38), kCoral, kRed)
      .Fill(Shape::Circle(kMiddle, 24).Outline(9), kSnow)
      .Fill(Shape::Circle(kMiddle, 9), kSnow);
}

void Clover(Picture& p) {
  const engine::Vec2 centre{50, 53};
  // The point that scaling holds still, {50, 16}, lands on {50, 55}, just above `centre`, so the
  // four turned leaves meet there.
  const Shape leaf = motif::Heart().Scaled(.5f, {50, 16}).Moved({0, 39});
  // Stalk and leaves become one shape before `Sticker` sees them; otherwise each would get a rim
  // of its own across its neighbours.
  Shape leaves = Shape::Curve(centre, {50, 22}, {58, 13}, 5);
  for (float degrees : {45.f, 135.f, 225.f, 315.f}) leaves = leaves | leaf.Turned(degrees, centre);
  Sticker(p, leaves, kLime, kGreen);
  // Each vein runs 20 units to either side of `centre`, so one line serves two opposite leaves.
  for (float degrees : {45.f, 135.f})
    p.Fill(Shape::Line({{50, 33}, {50, 73}}, 2.5f).Turned(degrees, centre), kCream);
}

void Seven(Picture& p) {
  Sticker(p, Shape::Box(kMiddle, {70, 74}, 18), kViolet, Color::Hex(0x5a35d6))
      .Fill(Shape::Line({{34, 70}, {67, 70}, {45, 28}}, 13), kSnow);
}

void Crown(Picture& p) {
  const Shape points = Shape::Polygon({{23, 22}, {16, 66}, {36, 50}, {50, 76}, {64, 50}, {84, 66}, {77, 22}});
  // The balls sit over the crown's three tips, and belong to the outline so that the rim goes
  // round them too.
  Sticker(p, points.Grown(2) | Pair({84, 68}, {6, 6}) | Shape::Circle({50, 79}, 7), kLemon,
          Color::Hex(0xffa01f))
      .Fill(Shape::Circle({50, 38}, 8), kRed)
      .Fill(Pair({68, 36}, {5, 5}), kTeal);
}

void Diamond(Picture& p) {
  // The facets are translucent, so the body's gradient shows through them. The white line goes
  // last, to cover their joins at y = 60.
  Sticker(p, Shape::Polygon({{12, 60}, {29, 80}, {71, 80}, {88, 60}, {50, 13}}), kIce, kTeal)
      .Fill(Shape::Polygon({{35, 60}, {50, 80}, {65, 60}, {50, 13}}), kSnow.WithAlpha(.55f))
      .Fill(Shape::Polygon({{65, 60}, {88, 60}, {50, 13}}), kBlue.WithAlpha(.5f))
      .Fill(Shape::Line({{14, 60}, {86, 60}}, 2), kSnow);
}

void Skull(Picture& p) {
  Sticker(p, Shape::Ellipse({50, 58}, {34, 30}) | Shape::Box({50, 29}, {40, 30}, 7), kSnow, kSteel)
      .Fill(Pair({64, 54}, {9.5f, 11}) | Shape::Polygon({{50, 45}, {44, 35}, {56, 35}}), kInk)
      .Fill(Shape::Line({{43, 14}, {43, 24}}, 3) | Shape::Line({{57, 14}, {57, 24}}, 3), kInk);
}

void Rocket(Picture& p) {
  // The rocket is modelled upright, and each layer takes the same turn about the same point, or
  // the parts would drift apart.
  const auto tilted = [](const Shape& shape) { return shape.Turned(-40, kMiddle); };
  // Two circles overlap in a lens from x = 31 to 69, pointed at the top; the box cuts its tail
  // flat at y = 28.
  const Shape hull =
      (Shape::Circle({82, 52}, 51) & Shape::Circle({18, 52}, 51)) & Shape::Box({50, 66}, {60, 76});
  const Shape fins = Shape::Polygon({{50, 66}, {24, 36}, {24, 22}, {50, 34}, {76, 22}, {76, 36}});
  const Shape fire = Shape::Ellipse({50, 24}, {9, 18});
  // The body is plain red because the white layer stops at y = 74: what it leaves bare is the
  // nose, and the fins beside it.
  Sticker(p, tilted(hull | fins | fire), kRed, kRed)
      .Fill(tilted(fire), kGold)
      .Fill(tilted(hull & Shape::Box({50, 40}, {60, 68})), kSnow)
      .Fill(tilted(Shape::Circle({50, 56}, 10)), kInk)
      .Fill(tilted(Shape::Circle({50, 56}, 7)), kTeal);
}

void Planet(Picture& p) {
  const Shape globe = Shape::Circle(kMiddle, 28);
  const Shape ring =
      Shape::Curve({12, 50}, {50, 28}, {88, 50}, 7) | Shape::Curve({12, 50}, {50, 72}, {88, 50}, 7);
  // The ring passes behind the globe above y = 50 and in front of it below. This is cut before the
  // turn, while the ring still lies level; the globe needs no turn, being round about the same
  // pivot.
  const Shape nearSide = ring - (globe & Shape::Box({50, 75}, {100, 50}));
  Sticker(p, globe | ring.Turned(22, kMiddle), kPink, kViolet)
      .Fill(nearSide.Turned(22, kMiddle), kGold)
      .Fill(Gleam({31, 58}, {34, 68}, {44, 71}), kSnow);
}

void Ghost(Picture& p) {
  // Head, box and the three circles of the hem all span x = 20 to 80, so the sides run straight
  // down without a step.
  const Shape sheet = Shape::Circle({50, 58}, 30) | Shape::Box({50, 41}, {60, 34}) |
                      Pair({70, 24}, {10, 10}) | Shape::Circle({50, 24}, 10);
  Sticker(p, sheet, kSnow, kIce).Fill(Pair({61, 61}, {5, 8}) | Shape::Ellipse({50, 43}, {6, 7}), kInk);
}

void Apple(Picture& p) {
  const Shape leaf = Shape::Ellipse({64, 81}, {13, 6}).Turned(25, {64, 81});
  const Shape stalk = Shape::Curve({50, 64}, {50, 78}, {43, 86}, 5);
  const Shape fruit = Pair({62, 47}, {23, 25}) | Pair({59, 33}, {16, 20});
  Sticker(p, fruit | leaf | stalk, kCoral, Color::Hex(0xd81f3c))
      .Fill(stalk - fruit, kBrown)
      .Fill(leaf, kGreen)
      .Fill(Gleam({23, 47}, {24, 61}, {35, 64}), kSnow);
}

void Tower(Picture& p) {
  const Shape disc = Shape::Circle(kMiddle, 40);
  const Shape iron =
      Shape::Polygon({{50, 88}, {45, 56}, {39, 36}, {28, 20}, {72, 20}, {61, 36}, {55, 56}}).Grown(1) |
      Shape::Line({{41, 56}, {59, 56}}, 4) | Shape::Line({{34, 38}, {66, 38}}, 4);
  Sticker(p, disc, kSnow, kSnow)
      .Fill(disc & Shape::Box({15, 50}, {40, 100}), kBlue)
      .Fill(disc & Shape::Box({85, 50}, {40, 100}), kRed)
      .Fill(iron - Shape::Circle({50, 19}, 12), kInk);
}

void Gate(Picture& p) {
  const Shape posts = Shape::Line({{36, 64}, {33, 22}}, 7) | Shape::Line({{64, 64}, {67, 22}}, 7);
  Sticker(p, Shape::Circle(kMiddle, 40), kCream, kPink)
      .Fill(Shape::Circle({50, 38}, 10), kGold)
      .Fill(posts | Shape::Line({{26, 54}, {74, 54}}, 6) | Shape::Curve({24, 68}, {50, 62}, {76, 68}, 7),
            kRed)
      .Fill(Shape::Curve({21, 73}, {50, 65}, {79, 73}, 5), kInk);
}

void Toucan(Picture& p) {
  const Shape bird = Shape::Circle({36, 62}, 21) | Shape::Ellipse({35, 38}, {21, 27});
  // The box keeps the upper right part of the ellipse, which gives the beak a flat underside at y
  // = 54.
  const Shape beak = Shape::Ellipse({58, 56}, {32, 22}) & Shape::Box({72, 74}, {44, 40});
  Sticker(p, bird | beak, kNavy, kNavy)
      .Fill(Shape::Ellipse({42, 52}, {13, 23}) & bird, kCream)
      .Fill(beak, engine::LinearGradient({50, 0}, kLime, {76, 0}, kOrange))
      .Fill(beak & Shape::Circle({92, 56}, 13), kRed)
      .Fill(Shape::Circle({40, 66}, 6.5f), kTeal)
      .Fill(Shape::Circle({40, 66}, 3.5f), kInk);
}

// The order is the shop's, as `wardrobe.h` sets it out: nine everyday tags, six rare ones, then
// one for each city.
std::vector<TagDesign> Tags() {
  return {{"tag_star", Star},     {"tag_bolt", Bolt},     {"tag_heart", Heart},     {"tag_smile", Smile},
          {"tag_paw", Paw},       {"tag_flame", Flame},   {"tag_target", Target},   {"tag_clover", Clover},
          {"tag_seven", Seven},   {"tag_crown", Crown},   {"tag_diamond", Diamond}, {"tag_skull", Skull},
          {"tag_rocket", Rocket}, {"tag_planet", Planet}, {"tag_ghost", Ghost},     {"tag_apple", Apple},
          {"tag_tower", Tower},   {"tag_gate", Gate},     {"tag_toucan", Toucan}};
}

}  // namespace

// The ids view string literals, so they outlive the temporary table.
std::vector<std::string_view> TagIds() { return IdsOf(Tags()); }

std::shared_ptr<engine::Sprite> TagPicture(std::string_view id) {
  // The lookup happens while the capture is made, so an unknown id throws before any painting
  // starts. Only the function pointer is kept.
  auto sprite = engine::PaintSprite(id, {160, 160}, [paint = DesignOf(Tags(), id).paint](Picture& picture) {
    paint(picture.SetExtent(motif::kExtent));
  });
  // The same picture is worn on a runner's back, where it can be drawn far smaller than it was
  // painted.
  sprite->texture->mipmaps = true;
  return sprite;
}

}  // namespace content
