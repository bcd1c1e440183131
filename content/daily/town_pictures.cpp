/*
 * Paints a logo and a flag for each town out of simple shapes, without image files. TownLogo and
 * TownFlag look up the town's pair of painters, set the extent those painters draw in and leave
 * the sprite to PaintSprite. Painters fill from back to front, so the order of the fills matters,
 * and shapes that reach past the edge are cut with Disc or Cloth.
 */
#include "content/daily/town_pictures.h"

#include <fmt/format.h>

#include "content/ui/theme.h"
#include "engine/render/builders/picture.h"

namespace content {
namespace {

using engine::Color;
using engine::kWhite;
using engine::Picture;
using engine::Shape;
using engine::Vec2;

constexpr Color kRed = Color::Hex(0xe8384f);
constexpr Color kBlue = Color::Hex(0x2a44a8);

// Logos are 100 by 100, and flags 90 by 60.
const Vec2 kLogoCentre{50, 50};
const Vec2 kFlagCentre{45, 30};

// A radius of 46 leaves 4 units on each side for the ring that TownLogo draws along this edge.
Shape Disc() { return Shape::Circle(kLogoCentre, 46); }

// Heights grow upwards in these pictures: the top colour sits at 96 and the bottom one at 14.
void Sky(Picture& logo, std::uint32_t top, std::uint32_t bottom) {
  logo.Fill(Disc(), engine::LinearGradient({50, 96}, Color::Hex(top), {50, 14}, Color::Hex(bottom)));
}

void NewYorkLogo(Picture& logo) {
  Sky(logo, 0x5b49c9, 0xffc48a);
  // A box is given by its centre and size, so the first tower runs from -4 to 40, and its foot is
  // cut off by the disc.
  const Shape towers = Shape::Box({16, 18}, {14, 44}) | Shape::Box({29, 12}, {12, 40}) |
                       Shape::Box({72, 20}, {12, 52}) | Shape::Box({85, 14}, {14, 44});
  logo.Fill(towers & Disc(), Color::Hex(0x6a3f8f));
  // The flame reaches down to 65, and the torch, filled after it, covers the join with a rim that
  // ends at 66.
  logo.Fill(Shape::Circle({50, 72}, 7) | Shape::Polygon({{43.5f, 74}, {53, 91}, {57, 72}}), theme::kYellow);
  const Shape torch = Shape::Polygon({{45, 2}, {55, 2}, {54, 52}, {46, 52}}) |
                      Shape::Polygon({{46, 50}, {54, 50}, {62, 61}, {38, 61}}) |
                      Shape::Box({50, 63}, {30, 6}, 2) | Shape::Box({50, 34}, {18, 18}, 7);
  logo.Fill(torch & Disc(), Color::Hex(0x7fe8cf));
}

void ParisLogo(Picture& logo) {
  Sky(logo, 0x8f8cf0, 0xffe0e6);
  const Shape spire = Shape::Polygon({{26, 8}, {39, 32}, {45, 52}, {50, 90}, {55, 52}, {61, 32}, {74, 8}});
  const Shape decks =
      Shape::Box({50, 32}, {32, 5}, 1) | Shape::Box({50, 52}, {19, 4}, 1) | Shape::Box({50, 77}, {8, 3}, 1);
  // The upper opening, from 36 to 49, fits between the deck that ends at 34.5 and the one that
  // begins at 50, so it cuts neither.
  const Shape openings =
      Shape::Ellipse({50, 7}, {13, 18}) | Shape::Polygon({{45.5f, 36}, {50, 49}, {54.5f, 36}});
  // Only the spire is grown; the decks keep their size. The openings are taken out last, and so
  // from both.
  logo.Fill(((spire.Grown(.7f) | decks) - openings) & Disc(), theme::kPanel);
}

void TokyoLogo(Picture& logo) {
  Sky(logo, 0x120f45, 0xc4489f);
  logo.Fill(Shape::Circle({50, 62}, 21), Color::Hex(0xffe9b8));
  // The posts mirror each other about x = 50, as 33 and 67 or 36 and 64 do, so a change to one
  // needs its match in the other.
  const Shape gate = Shape::Line({{33, 4}, {36, 60}}, 7) | Shape::Line({{67, 4}, {64, 60}}, 7) |
                     Shape::Box({50, 46}, {52, 6}) | Shape::Box({50, 53}, {5, 12}) |
                     Shape::Curve({19, 66}, {50, 56}, {81, 66}, 8);
  logo.Fill(gate & Disc(), Color::Hex(0xff4560));
}

void RioLogo(Picture& logo) {
  Sky(logo, 0x10b5c9, 0xfff2b0);
  const Shape hills = Shape::Ellipse({50, 4}, {24, 34}) | Shape::Ellipse({84, 10}, {15, 24}) |
                      Shape::Ellipse({18, 6}, {22, 22});
  logo.Fill(hills & Disc(), Color::Hex(0x159a6c));
  const Shape statue = Shape::Polygon({{43, 36}, {57, 36}, {55, 70}, {45, 70}}) | Shape::Circle({50, 78}, 5) |
                       Shape::Polygon({{25, 71}, {75, 71}, {74, 67}, {50, 61}, {26, 67}});
  // Needs no cut: even grown, the arm's tip at (25, 71) is about 33 from the centre of a disc of
  // 46.
  logo.Fill(statue.Grown(.8f), kWhite);
}

// Leaves a margin of 1 unit on each side. Stripes and bands are cut with it to take on its rounded
// corners.
Shape Cloth() { return Shape::Box(kFlagCentre, {88, 58}, 8); }

void NewYorkFlag(Picture& flag) {
  flag.Fill(Cloth(), kWhite);
  // The step is twice a stripe's height, so the white gaps are as tall as the red. Stripes fall at
  // 5, 21.6, 38.2 and 54.8.
  for (float y = 5; y < 60; y += 16.6f) flag.Fill(Shape::Box({45, y}, {90, 8.3f}) & Cloth(), kRed);
  // Covers the upper left, from 26 to the top, and has to come after the stripes and before the
  // stars.
  flag.Fill(Shape::Box({20, 43}, {42, 34}) & Cloth(), kBlue);
  for (const float x : {10.f, 21.f, 32.f}) {
    for (const float y : {35.f, 49.f}) flag.Fill(Shape::Star({x, y}, 5, 4.6f, 2), kWhite);
  }
}

void ParisFlag(Picture& flag) {
  flag.Fill(Cloth(), kWhite);
  // Each band takes 30 of the 90 units, and the middle third stays the white of the cloth.
  flag.Fill(Shape::Box({15, 30}, {30, 60}) & Cloth(), kBlue)
      .Fill(Shape::Box({75, 30}, {30, 60}) & Cloth(), kRed);
}

void TokyoFlag(Picture& flag) { flag.Fill(Cloth(), kWhite).Fill(Shape::Circle(kFlagCentre, 17), kRed); }

void RioFlag(Picture& flag) {
  const Shape globe = Shape::Circle(kFlagCentre, 14);
  flag.Fill(Cloth(), Color::Hex(0x12a55a));
  flag.Fill(Shape::Polygon({{8, 30}, {45, 54}, {82, 30}, {45, 6}}), theme::kYellow);
  // The curve runs beyond the globe at its ends and is cut to it.
  flag.Fill(globe, kBlue).Fill(Shape::Curve({30, 34}, {47, 36}, {60, 25}, 3) & globe, kWhite);
}

struct Painters {
  void (*logo)(Picture&);
  void (*flag)(Picture&);
};

const Painters& PaintersOf(game::TownType town) {
  // Entry n paints kTowns[n]. A town added there without a pair here would get null painters, and
  // the code would still compile.
  static constexpr std::array<Painters, kTowns.size()> kPainters{
      {{NewYorkLogo, NewYorkFlag}, {ParisLogo, ParisFlag}, {TokyoLogo, TokyoFlag}, {RioLogo, RioFlag}}};
  // A town that is not in kTowns gives the index past the end, for which at() throws.
  return kPainters.at(std::ranges::find(kTowns, town) - kTowns.begin());
}

}  // namespace

std::shared_ptr<engine::Sprite> TownLogo(game::TownType town) {
  // The town's number keeps the sprite names apart. The size of 160 for an extent of 100 makes
  // each unit 1.6 across.
  return engine::PaintSprite(fmt::format("towns/logo/{}", static_cast<int>(town)), {160, 160},
                             [town](Picture& logo) {
                               PaintersOf(town).logo(logo.SetExtent({100, 100}));
                               // The ring goes on last, over the cut edges of the scene.
                               logo.Fill(Disc().Outline(5), kWhite);
                             });
}

std::shared_ptr<engine::Sprite> TownFlag(game::TownType town) {
  // 120 by 80 for an extent of 90 by 60 scales both ways by the same 4/3, so circles stay round.
  return engine::PaintSprite(fmt::format("towns/flag/{}", static_cast<int>(town)), {120, 80},
                             [town](Picture& flag) { PaintersOf(town).flag(flag.SetExtent({90, 60})); });
}

}  // namespace content
