/*
 * Models four skins in local costume, again with a body function, a face function and an entry in
 * TownSkins for each. Two of them carry something, which hangs on the joint of a hand and is
 * placed by that hand's resting position. Fans of rays and plumes are made by turning one part
 * about a shared centre in equal steps.
 */
#include "content/runner/skins/skin_design.h"

namespace content {
namespace {

using namespace dye;
using engine::Color;
using engine::Shape;
using engine::Vec3;
using enum Joint;
using enum Fabric;

void Liberty(Tailor& t) {
  t.Body({.hands = Main, .legs = Main, .shoes = Second, .soles = kGold});
  t.Cap(Second, 34, -42, .02f);
  t.On(Head, Second).Sphere({0, 1.42f, -.28f}, .1f);
  t.Headband(Main, 26, 18, 18, .045f);
  // Seven rays, 25 degrees apart, spread from -75 to 75. Each starts .2 from the shared centre, so
  // their feet form an arc instead of meeting in a point.
  for (int ray = -3; ray <= 3; ++ray) {
    t.On(Head, Main, 4)
        .At({0, 1.55f, .05f}, {16, 0, 25.f * static_cast<float>(ray)})
        .Cone({0, .2f, 0}, {0, .52f, 0}, .062f);
  }
  t.Skirt(Second, .55f, .28f);
  t.Band(kGold, .79f, .84f, .04f);
  // Taken from the hand's own resting place, so the torch stays in the grip if the skeleton is
  // made wider or narrower.
  const Vec3 grip(RestPosition(RightHand).x, .7f, 0);
  t.On(RightHand, kGold, 6)
      .Lathe(grip, {{0, -.13f}, {.03f, -.1f}, {.04f, .15f}, {.095f, .2f}, {0, .21f}}, engine::kForward);
  // The flame starts at .2 along with a radius of .04, inside the bowl, which is .095 wide there,
  // so no gap shows below it.
  t.On(RightHand, kOrange, 6)
      .Glow(1)
      .Lathe(grip, {{.04f, .2f}, {.085f, .27f}, {.05f, .35f}, {0, .45f}}, engine::kForward);
}

void LibertyFace(content::Face& face) { face.Eyes(Color::Hex(0x14564f)).Lashes().Smile(); }

void Mime(Tailor& t) {
  t.Body({.head = kSnow, .shoes = kInk, .soles = kRed});
  t.Cap(kBrown, 38, -34, .012f);
  // The beret and its stalk are built under one placement, so they tilt together.
  t.On(Head, kRed, 12)
      .At({.03f, 1.71f, -.02f}, {-10, 0, -16})
      .Ellipsoid({}, {.3f, .095f, .3f})
      .Sides(4)
      .Cylinder({}, {0, .15f, 0}, .018f);
  // The last stripe ends at 1.198, just below the scarf, which begins at 1.21.
  for (float y : {.86f, .96f, 1.06f, 1.15f}) t.Band(Second, y, y + .048f, .006f);
  t.Band(kRed, 1.21f, 1.28f, .035f);
  t.On(Chest, kRed, 5).Cone({.08f, 1.12f, .19f}, {.04f, 1.24f, .13f}, .045f, .02f);
  const Vec3 grip(RestPosition(LeftHand).x, .7f, 0);
  t.On(LeftHand, kTan, 6).Capsule(grip - Vec3(0, 0, .2f), grip + Vec3(0, 0, .36f), .052f);
  // The marks are .108 wide and the loaf .104, so they stand out by .002 on each side.
  for (float z : {.14f, .23f, .32f}) t.On(LeftHand, kCream).Box(grip + Vec3(0, 0, z), {.108f, .05f, .022f});
}

void MimeFace(content::Face& face) {
  // These lines come before the eyes, which then cover their middle and leave the ends showing
  // above and below.
  face.FillBoth(Shape::Line({{20, -19}, {20, 12}}, 2), kInk)
      .Eyes()
      .FillBoth(Shape::Curve({11, 18}, {20, 27}, {29, 18}, 2.4f), kInk)
      .FillBoth(Shape::Circle({35, -19}, 6.5f), kCoral)
      .Smile()
      .Fill(Shape::Ellipse({0, -26}, {5, 3.6f}), kRed);
}

void Samurai(Tailor& t) {
  t.Body({.head = kFair, .sleeves = Second, .hands = kInk, .shoes = kInk, .soles = kGold});
  t.Cap(Second, 29, -5, .035f);
  // The neck guard flares from under the helmet, and is open at the face.
  for (float facing : {1.f, -1.f}) {
    t.On(Head, Main).Sheet({10, 2}, [=](engine::Vec2 uv) {
      // The guard spans 125 degrees to each side of the back, from 55 to 305, leaving 110 degrees
      // open in front. Its lower edge stands .13 off the head and its upper one .03, which gives
      // the flare. The second pass runs the other way round, so that the inside is seen too.
      const Vec3 rim = Tailor::OnHead(180 + 250 * (uv.x - .5f) * facing, 0, .13f - .1f * uv.y);
      return rim + engine::kUp * (.2f * uv.y - .12f);
    });
  }
  t.Skirt(Main, .6f, .28f, 40);
  t.Band(kGold, .79f, .86f, .04f);
  for (float side : kSides) {
    t.On(Head, kGold, 4)
        .Tube({{0, 1.65f, .26f},
               {.13f * side, 1.71f, .25f},
               {.22f * side, 1.85f, .21f},
               {.2f * side, 2.04f, .17f}},
              .045f, .008f);
    t.On(OnSide(LeftArm, side), Main)
        .At({.285f * side, 1.14f, 0}, {0, 0, 24 * side})
        .Box({}, {.04f, .2f, .19f});
    // Placed exactly as the plate above it, this trim lies along the lower edge and is .01 larger
    // in thickness and depth, so it wraps round it.
    t.On(OnSide(LeftArm, side), kGold)
        .At({.285f * side, 1.14f, 0}, {0, 0, 24 * side})
        .Box({0, -.1f, 0}, {.05f, .035f, .2f});
  }
  t.On(Head, kRed, 6).Sphere({0, 1.67f, .28f}, .05f);
  t.On(Hips, kInk, 5).Cylinder({-.2f, .86f, .1f}, {-.33f, .66f, -.5f}, .026f);
  // Starts where the sheath does and points the opposite way, at .3 of its length, so both lie on
  // one straight line. If either end is moved, the other has to follow.
  t.On(Hips, kSnow, 5).Cylinder({-.2f, .86f, .1f}, {-.16f, .92f, .28f}, .026f);
}

void SamuraiFace(content::Face& face) { face.Eyes().Brows(2.5f).Smirk(); }

void Carnival(Tailor& t) {
  t.Body({.head = kUmber, .sleeves = kUmber, .hands = kUmber, .shoes = kGold, .soles = kMagenta});
  t.Cap(kInk, 34, -36, .014f);
  t.Headband(kGold, 26, 12, 15, .035f);
  const Color plumes[] = {kGold, kMagenta, kTeal, kOrange};
  // Seven plumes take colours 0 to 3 by their distance from the middle, so the fan is symmetrical.
  // A wider one would run past the end of the four colours.
  for (int plume = -3; plume <= 3; ++plume) {
    const auto step = static_cast<float>(plume);
    t.On(Ears, plumes[std::abs(plume)])
        .At({0, 1.58f, -.06f}, {-10, 0, 25 * step})
        .Ellipsoid({0, .36f - .012f * std::abs(step), 0}, {.085f, .22f, .022f});
  }
  for (int plume = -2; plume <= 2; ++plume) {
    // One is added to skip the gold, and with two plumes on each side the index still stops at 3.
    t.On(Tail, plumes[std::abs(plume) + 1], 5)
        .At(RestPosition(Tail), {-122, 30.f * static_cast<float>(plume), 0})
        .Ellipsoid({0, .22f, 0}, {.075f, .22f, .022f});
  }
  t.Band(kGold, .79f, .86f, .028f);
  t.Cuffs(kGold);
}

void CarnivalFace(content::Face& face) {
  // The patch is turned about its own centre, so it slants without moving, and the mirrored one
  // slants the opposite way.
  face.FillBoth(Shape::Ellipse({23, -1}, {24, 14}).Turned(14, {23, -1}), kTeal).WideEyes().Lashes().Grin();
}

}  // namespace

std::vector<SkinDesign> TownSkins() {
  return {{"skin_liberty", Color::Hex(0x6fe0bf), Color::Hex(0x35b39a), Liberty, LibertyFace},
          {"skin_mime", kSnow, kNavy, Mime, MimeFace},
          {"skin_samurai", Color::Hex(0xe0313c), Color::Hex(0x2e2a52), Samurai, SamuraiFace},
          {"skin_carnival", kGreen, kBlue, Carnival, CarnivalFace}};
}

}  // namespace content
