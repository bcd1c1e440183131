/*
 * Models six more elaborate skins in the same way: a function for the body, one for the face, and
 * an entry in RareSkins that joins them to an id and two colours. Much of the work is in layers,
 * where a part is raised slightly above the one below so that both show. Whatever covers the back,
 * be it a pack, a shield or a cape, goes with the usual tag being turned off.
 */
#include "content/runner/skins/skin_design.h"

namespace content {
namespace {

using namespace dye;
using engine::Color;
using engine::kUp;
using engine::Shape;
using engine::Vec3;
using enum Joint;
using enum Fabric;

void Astronaut(Tailor& t) {
  t.Body({.hands = kOrange, .shoes = kOrange, .soles = kNavy, .tagOnBack = false});
  t.Cap(Main, 42, -60, .04f);
  std::vector<Vec3> crest;
  // Nine points from 46 to 206 degrees, so the crest runs from above the forehead over the top and
  // down the back of the head.
  for (float degrees = 46; degrees < 210; degrees += 20) crest.push_back(Tailor::OnHead(0, degrees, .025f));
  t.On(Head, kOrange, 5).Tube(crest, .045f);
  t.Band(kOrange, 1.21f, 1.29f, .06f);
  t.Pack(kSteel, {.36f, .38f, .16f});
  t.On(Chest, kNavy).Box({0, 1.05f, .15f}, {.17f, .11f, .04f});
  // The lit screen stands .005 proud of the panel, whose front is at .17; its other half is
  // inside.
  t.On(Chest, kTeal).Glow(1).Box({0, 1.05f, .17f}, {.11f, .04f, .01f});
  t.On(Head, kOrange).Cylinder({-.335f, 1.49f, 0}, {.335f, 1.49f, 0}, .085f);
  t.On(Head, kSteel, 4).Cone({.32f, 1.52f, 0}, {.35f, 1.9f, -.04f}, .02f, .008f);
  for (float side : kSides) {
    const Vec3 nozzle(.1f * side, .86f, -.22f);
    t.On(Chest, kNavy, 6).Cone(nozzle - kUp * .08f, nozzle, .066f, .04f);
    // The flame begins where the nozzle ends, at a height of .78, and points down to .60. It is
    // narrower than the nozzle's mouth, .05 against .066, so it seems to come from within.
    t.On(Chest, kTeal, 6).Glow(1).Cone(nozzle - kUp * .08f, nozzle - kUp * .26f, .05f);
  }
}

void AstronautFace(content::Face& face) {
  const Shape visor = Shape::Box({0, -6}, {112, 68}, 30);
  // The same shape grown by 4 is painted first, and what the visor leaves uncovered becomes its
  // gold rim.
  face.Fill(visor.Grown(4), kGold)
      .Fill(visor, kNavy)
      .Fill(Shape::Curve({-44, -2}, {-42, 18}, {-22, 19}, 5), kSnow.WithAlpha(.7f))
      .FillBoth(Shape::Curve({11, -8}, {20, 10}, {29, -8}, 5), kIce)
      .Fill(Shape::Curve({-8, -21}, {0, -29}, {8, -21}, 3.5f), kIce);
}

void Ninja(Tailor& t) {
  t.Body({.hands = Second, .shoes = Second, .soles = kRed});
  t.Headband(kRed, 25, 10, 16);
  t.Ribbons(kRed);
  t.Band(kRed, .79f, .88f, .026f);
  t.Boots(kSteel);
  t.Cuffs(kSteel);
  // Two swords, crossed low enough to leave the tag clear.
  for (float side : kSides) {
    // Sheath, guard and handle are all measured from this point along one direction, so the sword
    // stays straight if either is changed.
    const Vec3 guard(.27f * side, 1.33f, -.13f);
    const Vec3 way = glm::normalize(Vec3(.62f * side, .8f, -.04f));
    t.On(Chest, kSteel, 4).Cylinder(guard - way * .26f, guard, .026f);
    t.On(Chest, kGold, 6).Cylinder(guard, guard + way * .025f, .065f);
    t.On(Chest, kRed, 5).Cylinder(guard, guard + way * .22f, .028f);
  }
}

void NinjaFace(content::Face& face) { face.Fill(Shape::Box({0, 0}, {92, 34}, 16), kFair).Eyes().Brows(4); }

void Viking(Tailor& t) {
  const Color ginger = Color::Hex(0xf0701d);
  t.Body(
      {.head = kFair, .sleeves = kFair, .hands = kFair, .shoes = kBrown, .soles = kInk, .tagOnBack = false});
  // Three layers, each further out than the last: hair at .012, helmet at .035 and its gold band
  // at .055.
  t.Cap(ginger, 30, -48, .012f);
  t.Cap(kSteel, 29, 8, .035f);
  t.Headband(kGold, 26, 4, 13, .055f);
  t.On(Head, ginger).At({0, 1.3f, .17f}, {-15, 0, 0}).Ellipsoid({}, {.19f, .13f, .11f});
  t.Boots(kCream);
  t.Band(kBrown, .79f, .87f, .026f);
  for (float side : kSides) {
    t.On(Head, kCream, 6)
        .Tube({{.24f * side, 1.63f, 0},
               {.38f * side, 1.68f, 0},
               {.45f * side, 1.8f, 0},
               {.42f * side, 1.96f, 0}},
              .075f, .008f);
  }
  const Vec3 shield(0, 1.02f, -.17f);
  t.On(Chest, kGold, 12).Cylinder(shield, shield - Vec3(0, 0, .035f), .235f);
  // The wood is .01 thicker than the gold disc and .04 smaller in radius, which leaves the gold as
  // a rim. The tag floats .007 beyond the wood so that the two surfaces do not fight.
  t.On(Chest, kBrown, 12).Cylinder(shield, shield - Vec3(0, 0, .045f), .195f);
  t.On(Chest, Tag).Sheet({1, 1}, [=](engine::Vec2 uv) { return shield + Vec3((uv - .5f) * .3f, -.052f); });
}

void VikingFace(content::Face& face) {
  // The same colour as the hair and beard of the model, written out again because that name is
  // local to it. Change them together.
  face.Eyes().Brows(3, Color::Hex(0xf0701d)).Cheeks().Moustache(Color::Hex(0xf0701d));
}

void Angel(Tailor& t) {
  t.Body({.head = kFair, .hands = kFair, .shoes = kGold, .soles = kSnow});
  t.Cap(kGold, 34, -44, .03f);
  t.On(Ears, kLemon, 12).Glow(1).At({0, 1.92f, -.03f}, {-14, 0, 0}).Torus({}, .17f, .026f);
  t.Band(kGold, .79f, .86f, .04f);
  t.Skirt(Main, .58f, .27f);
  for (float side : kSides) {
    const Joint wing = OnSide(LeftWing, side);
    for (float feather : {0.f, 1.f, 2.f, 3.f}) {
      // From the top feather down, the lengths are .31, .265, .22 and .175, and the angles 42, 20,
      // -2 and -24 degrees. Each is moved outwards by its own half-length, so that all of them
      // grow from the one joint.
      const float length = .31f - .045f * feather;
      t.On(wing, engine::Lerp(kSnow, kIce, feather / 4), 8)
          .Glow(.35f)
          .At(RestPosition(wing) - Vec3(0, 0, .04f), {0, 16 * side, (42 - 22 * feather) * side})
          .Ellipsoid({length * side, 0, 0}, {length, .085f, .025f});
    }
  }
}

void AngelFace(content::Face& face) {
  face.FillBoth(Shape::Curve({11, -5}, {20, 9}, {29, -5}, 3.6f), kInk).Cheeks().Grin();
}

void Pirate(Tailor& t) {
  t.Body({.head = kTan, .hands = kTan, .shoes = kInk, .soles = kBrown});
  t.Cap(kRed, 29, -14, .014f);
  t.Ribbons(kRed);
  // The hat's brim is pinned up on three sides, which leaves three corners.
  const auto brim = [](float around, float out) {
    // This is 0 at the corners, at 0, 120 and 240 degrees, and 1 midway between them. At the outer
    // edge a corner reaches out .45 at height 1.68, while a pinned side is drawn in to .29 and up
    // to 1.85. The inner edge, where `out` is 0, is a plain circle just inside the crown.
    const float pinned = .5f - .5f * std::cos(glm::radians(3 * around));
    const float radius = .22f + out * (.23f - .16f * pinned);
    const float angle = glm::radians(around);
    return Vec3(-std::sin(angle) * radius, 1.65f + out * (.03f + .17f * pinned), std::cos(angle) * radius);
  };
  t.On(Head, Second, 10).Ellipsoid({0, 1.7f, 0}, {.23f, .17f, .23f});
  // The brim has no thickness, so it is laid twice, wound in opposite directions, to be seen from
  // above and below.
  for (float way : {360.f, -360.f}) {
    t.On(Head, Second).Sheet({18, 1}, [=](engine::Vec2 uv) { return brim(way * uv.x, uv.y); });
  }
  std::vector<Vec3> braid;
  // Steps of 20 degrees match the 18 columns of the brim, so the braid follows its edge exactly.
  // The nineteenth point falls on the first and closes the ring.
  for (int step = 0; step <= 18; ++step) braid.push_back(brim(20.f * static_cast<float>(step), 1));
  t.On(Head, kGold, 4).Tube(braid, .02f);
  t.Belly(kSnow);
  t.Skirt(Main, .55f, .27f, 100);
  t.Band(kGold, .79f, .86f, .04f);
  t.Boots(kInk);
  // A parrot on the shoulder, in four parts: body, head, beak and tail. They hang on the chest, so
  // it keeps still while the arms swing.
  t.On(Chest, kGreen, 6).Ellipsoid({-.31f, 1.33f, -.03f}, {.06f, .09f, .07f});
  t.On(Chest, kRed, 6).Sphere({-.33f, 1.44f, 0}, .052f);
  t.On(Chest, kGold, 4).Cone({-.335f, 1.44f, .035f}, {-.34f, 1.41f, .11f}, .026f);
  t.On(Chest, kBlue, 4).Cone({-.31f, 1.3f, -.06f}, {-.33f, 1.14f, -.2f}, .04f);
}

void PirateFace(content::Face& face) {
  // Both eyes are painted, and then the strap and patch cover one of them.
  face.Eyes()
      .Fill(Shape::Line({{-30, 28}, {20, 0}, {74, -12}}, 3.5f), kInk)
      .Fill(Shape::Ellipse({20, -3}, {13, 13}), kInk)
      .Grin();
}

void Hero(Tailor& t) {
  t.Body({.hands = kGold, .shoes = kGold, .soles = kSnow, .tagOnBack = false});
  t.Cape(kMagenta, kMagenta.Shaded(.7f));
  t.Band(kGold, .79f, .86f, .026f);
  t.Cuffs(kGold);
  t.Boots(kGold);
  t.On(Chest, kGold, 5).Cylinder({0, 1.06f, .13f}, {0, 1.06f, .172f}, .08f);
  t.On(Head, kGold, 12).At({0, 1.66f, -.03f}, {-20, 0, 0}).Ellipsoid({}, {.03f, .2f, .25f});
}

void HeroFace(content::Face& face) {
  // The mask is drawn as one half and mirrored. Growing it by 1 makes the halves overlap at the
  // middle, where otherwise a seam could show.
  face.Oval(kUmber)
      .FillBoth(Shape::Polygon({{0, 8}, {24, 14}, {54, 20}, {42, -12}, {18, -16}, {0, -8}}).Grown(1),
                kMagenta)
      .WideEyes()
      .Smirk();
}

}  // namespace

std::vector<SkinDesign> RareSkins() {
  // White and pale blue, dark blues and the rest are given here rather than in the models, which
  // say only Main and Second.
  return {{"skin_astronaut", Color::Hex(0xf2f5ff), Color::Hex(0xd5dcf2), Astronaut, AstronautFace},
          {"skin_ninja", Color::Hex(0x33365e), Color::Hex(0x24264a), Ninja, NinjaFace},
          {"skin_viking", Color::Hex(0x2a9d8f), Color::Hex(0x6b4630), Viking, VikingFace},
          {"skin_angel", Color::Hex(0xcfeaff), Color::Hex(0x8fc6ff), Angel, AngelFace},
          {"skin_pirate", Color::Hex(0xc22d4e), Color::Hex(0x2b2848), Pirate, PirateFace},
          {"skin_hero", Color::Hex(0x17b8c9), Color::Hex(0x3d3a9e), Hero, HeroFace}};
}

}  // namespace content
