/*
 * Models nine skins, each as a pair of functions: one adds solid parts to the body through a
 * Tailor, the other paints the face. Parts are hung on a joint and move with it, and sizes are
 * given in the figure's resting pose. Colours named Main and Second come from the skin's own entry
 * in EverydaySkins, while the others are fixed dyes. On a face, later shapes cover earlier ones,
 * so the order of calls matters there.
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

void Dash(Tailor& t) {
  t.Body({.hands = kNavy});
  t.Headband(kSnow, 27, 8, 19);
  t.Ribbons(kSnow);
  t.Cuffs(kSnow);
}

void DashFace(content::Face& face) { face.Oval(kFair).Eyes().Cheeks().Grin(); }

void Skater(Tailor& t) {
  t.Body({.head = kUmber, .hands = kUmber, .shoes = kRed, .soles = kSnow});
  // The hair lies .008 off the head and the cap over it .03, so the hair shows only where the cap
  // ends.
  t.Cap(kInk, 36, -40, .008f);
  t.Cap(Second, 30, 12, .03f);
  t.On(Head, kRed, 10).At({0, 1.56f, -.33f}, {-14, 0, 0}).Ellipsoid({}, {.19f, .022f, .17f});
  std::vector<Vec3> headphones;
  // Nine points, 22 degrees apart, run from 2 to 178 degrees: an arch over the head from one ear
  // to the other.
  for (int step = -4; step <= 4; ++step)
    headphones.push_back(Tailor::OnHead(90, 90 + 22.f * static_cast<float>(step), .045f));
  t.On(Head, kSnow, 5).Tube(headphones, .026f);
  for (float side : kSides) t.On(Head, kSnow).Ellipsoid({.28f * side, 1.47f, 0}, {.06f, .1f, .1f});
}

void SkaterFace(content::Face& face) { face.Eyes().Brows(0).Grin(); }

void Fox(Tailor& t) {
  const Color socks = Color::Hex(0x4a2b2a);
  t.Body({.hands = socks, .shoes = socks, .soles = kCream});
  t.Belly(kCream);
  for (float side : kSides) {
    const Vec3 root(.15f * side, 1.65f, 0);
    const Vec3 lean(0, 0, -20 * side);
    // The ear is made in two colours. This piece ends in a ring of radius .06 at height .21, and
    // the dark tip starts from that same ring, so no gap shows between them.
    t.On(Ears, Main, 6).At(root, lean, {1, 1, .6f}).Lathe({}, {{.11f, 0}, {.105f, .1f}, {.06f, .21f}});
    t.On(Ears, socks, 6).At(root, lean, {1, 1, .6f}).Lathe({}, {{.06f, .21f}, {0, .31f}});
    // Set .045 forward and pressed flatter than the ear, so that the lining shows at the front
    // alone.
    t.On(Ears, kCream, 4).At(root + Vec3(0, 0, .045f), lean, {1, 1, .4f}).Cone(kUp * .05f, kUp * .23f, .07f);
    t.On(Head, kCream, 5).Cone({.21f * side, 1.42f, .05f}, {.35f * side, 1.36f, .03f}, .08f);
  }
  const Vec3 way = glm::normalize(Vec3(0, -.22f, -1));
  // The tail and its tip meet at radius .125, .42 along. Each piece is followed by its own Wag, so
  // that both bend alike and the joint stays closed.
  t.On(Tail, Main).Lathe(RestPosition(Tail), {{.035f, 0}, {.085f, .12f}, {.135f, .28f}, {.125f, .42f}}, way);
  t.Wag();
  t.On(Tail, kCream).Lathe(RestPosition(Tail), {{.125f, .42f}, {.08f, .54f}, {0, .66f}}, way);
  t.Wag();
}

void FoxFace(content::Face& face) {
  face.FillBoth(Shape::Ellipse({27, -25}, {36, 21}), kCream).Eyes().Muzzle(kInk);
}

void Robot(Tailor& t) {
  // The head is left empty because the rounded box below takes its place, and the tag is taken off
  // the back because the pack sits there.
  t.Body(
      {.head = {}, .sleeves = Second, .hands = kOrange, .shoes = kOrange, .soles = kInk, .tagOnBack = false});
  const Vec3 head(0, 1.5f, 0);
  t.On(Head, Main).RoundedBox(head, {.54f, .44f, .46f}, .08f);
  // The box's front is at .23 and the picture at .236, just clear of it. Going from u = 0 to 1, x
  // runs from .25 down to -.25, the opposite way to a picture worn on the back.
  t.On(Head, Fabric::Face).Sheet({1, 1}, [=](engine::Vec2 uv) {
    return head + Vec3((.5f - uv.x) * .5f, (uv.y - .5f) * .33f, .236f);
  });
  t.On(Head, kOrange).Cylinder({-.32f, 1.5f, 0}, {.32f, 1.5f, 0}, .08f);
  t.On(Ears, Second, 5).Cylinder({0, 1.7f, 0}, {0, 1.92f, 0}, .016f);
  t.On(Ears, kRed, 6).Glow(.6f).Sphere({0, 1.95f, 0}, .055f);
  for (float y : {1.44f, 1.5f, 1.56f}) t.On(Head, Second).Box({0, y, -.23f}, {.28f, .028f, .012f});
  t.Pack(Second, {.33f, .35f, .13f});
  t.On(Chest, kTeal).Glow(.8f).Cylinder({0, 1.08f, .13f}, {0, 1.08f, .168f}, .06f);
}

void RobotFace(content::Face& face) {
  // The dark screen goes first, since the eyes and mouth are lit shapes on top of it.
  face.Fill(Shape::Box({0, -4}, {112, 78}, 18), kInk)
      .FillBoth(Shape::Box({25, 5}, {18, 30}, 8), kTeal)
      .Fill(Shape::Curve({-18, -20}, {0, -34}, {18, -20}, 6), kTeal);
}

void Bunny(Tailor& t) {
  t.Body({.hands = Main, .shoes = Main, .soles = kMagenta});
  t.Belly(kSnow);
  for (float side : kSides) {
    const Vec3 root(.1f * side, 1.68f, 0);
    const Vec3 lean(0, 0, -13 * side);
    t.On(Ears, Main, 12).At(root, lean).Ellipsoid(kUp * .2f, {.088f, .25f, .045f});
    // The lining reaches .054 forward against the ear's .045, so it stands out by .009 in front,
    // and its back stays buried in the ear.
    t.On(Ears, kMagenta).At(root, lean).Ellipsoid({0, .21f, .029f}, {.045f, .18f, .025f});
  }
  t.On(Tail, kSnow).Sphere({0, .76f, -.2f}, .095f);
}

void BunnyFace(content::Face& face) {
  face.Fill(Shape::Ellipse({0, -22}, {22, 16}), kSnow)
      .Fill(Shape::Box({0, -28}, {9, 10}, 2).Outline(1.5f), kInk)
      .Eyes()
      .Lashes()
      .Cheeks(kMagenta)
      .Muzzle(kMagenta);
}

void Magician(Tailor& t) {
  t.Body({.head = kFair, .shoes = kInk, .soles = kSnow});
  t.Cap(kInk, 42, -46, .012f);
  const Vec3 brim(0, 1.67f, -.01f);
  const Vec3 rake(-8, 0, -7);
  // The profile runs out along the brim, back in to the crown, up and across the top. The rings at
  // the crown's foot and top are given twice, so that the faces on either side of those edges need
  // not share one.
  t.On(Head, Second, 12)
      .At(brim, rake)
      .Lathe({}, {{.15f, 0},
                  {.33f, .015f},
                  {.33f, .04f},
                  {.19f, .035f},
                  {.19f, .035f},
                  {.22f, .36f},
                  {.22f, .36f},
                  {0, .36f}});
  // The ribbon keeps about .008 outside the crown all the way up: .198 against .19 at the foot,
  // and .207 against roughly .199 at height .13.
  t.On(Head, kRed, 12).At(brim, rake).Lathe({}, {{.198f, .035f}, {.207f, .13f}});
  t.Belly(kSnow);
  t.Skirt(Main, .56f, .26f, 170);
  // Two cones narrow towards one point in the middle, which makes a bow.
  for (float side : kSides)
    t.On(Chest, kRed, 5).Cone({.095f * side, 1.19f, .15f}, {0, 1.19f, .165f}, .048f, .012f);
}

void MagicianFace(content::Face& face) { face.Eyes().Brows(1).Moustache(kInk); }

void Punk(Tailor& t) {
  t.Body({.head = kFair, .sleeves = kFair, .hands = kInk, .shoes = kInk, .soles = kLime});
  for (float degrees : {42.f, 68.f, 94.f, 120.f, 146.f, 172.f}) {
    // The crest is tallest, .27, at 94 degrees, near the crown, and falls away on both sides to
    // about .20 at 42 degrees and .17 at 172. Each spike's tip lies 6 degrees further on than its
    // foot, so they all lean back, and the feet are sunk .03 into the head.
    const float height = .27f - std::abs(degrees - 94) * .0013f;
    t.On(Head, kMagenta, 5)
        .Cone(Tailor::OnHead(0, degrees, -.03f), Tailor::OnHead(0, degrees + 6, height), .085f);
  }
  t.Band(kSteel, .79f, .85f, .028f);
  t.Cuffs(kInk);
  t.Boots(kInk);
  for (float side : kSides) {
    // The shoulder pad and its spike belong to the arm rather than the chest, so they follow when
    // it swings.
    const Joint arm = OnSide(LeftArm, side);
    t.On(arm, Main, 6).Sphere({.215f * side, 1.17f, 0}, .098f);
    t.On(arm, kSnow, 4).Cone({.25f * side, 1.22f, 0}, {.35f * side, 1.33f, 0}, .04f);
  }
}

void PunkFace(content::Face& face) { face.Shades(kLime).Smirk(); }

void Dino(Tailor& t) {
  t.Body({.hands = Main, .shoes = Second, .soles = kCream});
  t.Belly(kLemon);
  for (float degrees : {66.f, 102.f, 138.f, 174.f}) {
    t.On(Head, kOrange, 5).Cone(Tailor::OnHead(0, degrees, -.02f), Tailor::OnHead(0, degrees, .15f), .085f);
  }
  const Vec3 root(0, .78f, -.05f);
  const Vec3 way = glm::normalize(Vec3(0, -.35f, -1));
  t.On(Tail, Main).Lathe(root, {{.14f, 0}, {.125f, .2f}, {.09f, .38f}, {.05f, .56f}, {0, .74f}}, way);
  t.Wag();
  for (float along : {.22f, .39f, .55f}) {
    // The tail thins towards its end, so the spikes' feet come down with it: they are lifted by
    // about .11, .07 and .03 from its middle line. That keeps each foot a little under the skin,
    // with no gap beneath it.
    const Vec3 base = root + way * along + kUp * (.16f - .23f * along);
    t.On(Tail, kOrange, 4).Cone(base, base + Vec3(0, .13f, -.05f), .065f);
    t.Wag();
  }
  for (float side : kSides) {
    t.On(Head, kSnow, 6).Sphere({.12f * side, 1.7f, .13f}, .065f);
    // The pupil reaches .21 forward and the eyeball only .195, so it shows as a raised dot.
    t.On(Head, kInk, 5).Sphere({.125f * side, 1.71f, .18f}, .03f);
  }
}

void DinoFace(content::Face& face) {
  face.Oval(kTan).Eyes().Cheeks().Grin();
  for (float x : {7.f, 21.f, 35.f}) {
    // The gum follows the curve of the mouth, at about 30.6, 27.3 and 20.6 for the three teeth.
    // They are 14 apart and 14 wide, so they stand side by side without gaps from the middle
    // outwards.
    const float gum = 31 - x * x * .0085f;
    face.FillBoth(Shape::Polygon({{x - 7, gum + 1}, {x + 7, gum - 2}, {x - 1, gum - 13}}), kSnow);
  }
}

void Bee(Tailor& t) {
  t.Body({.sleeves = Second, .shoes = kGold, .soles = kSnow});
  t.Band(Second, .88f, .96f, .006f);
  t.Band(Second, 1.06f, 1.14f, .006f);
  const Vec3 root(0, .77f, -.08f);
  const Vec3 way = glm::normalize(Vec3(0, -.45f, -1));
  // Each stripe starts with the ring that ends the one before, at .12, .2 and .29 along. Change
  // one of these and its neighbour must change too, or the body opens up.
  t.On(Tail, Main).Lathe(root, {{.09f, 0}, {.14f, .12f}}, way);
  t.On(Tail, Second).Lathe(root, {{.14f, .12f}, {.135f, .2f}}, way);
  t.On(Tail, Main).Lathe(root, {{.135f, .2f}, {.085f, .29f}}, way);
  t.On(Tail, Second).Lathe(root, {{.085f, .29f}, {.025f, .33f}, {0, .43f}}, way);
  for (float side : kSides) {
    t.On(Ears, Second, 4)
        .Tube({{.08f * side, 1.7f, .05f}, {.11f * side, 1.85f, .06f}, {.19f * side, 1.94f, .08f}}, .016f);
    t.On(Ears, Second, 6).Sphere({.2f * side, 1.95f, .08f}, .048f);
    const Joint wing = OnSide(LeftWing, side);
    const Vec3 hinge = RestPosition(wing) - Vec3(0, 0, .05f);
    // The two wings on a side turn about one hinge, by 32 and -16 degrees, and are moved outwards
    // by slightly more than their half-length, so that they fan out from it.
    t.On(wing, kIce, 10)
        .Glow(.4f)
        .At(hinge, {0, 15 * side, 32 * side})
        .Ellipsoid({.25f * side, 0, 0}, {.24f, .11f, .015f});
    t.On(wing, kIce)
        .Glow(.4f)
        .At(hinge, {0, 15 * side, -16 * side})
        .Ellipsoid({.19f * side, 0, 0}, {.16f, .075f, .015f});
  }
}

void BeeFace(content::Face& face) { face.Eyes().Cheeks(kOrange).Smile(); }

}  // namespace

std::vector<SkinDesign> EverydaySkins() {
  // The id also names the skin's texture and mesh among the resources, so no two skins may share
  // one.
  return {{"skin_dash", kRed, kNavy, Dash, DashFace},
          {"skin_skater", kGold, kBlue, Skater, SkaterFace},
          {"skin_fox", kOrange, Color::Hex(0xe86a17), Fox, FoxFace},
          {"skin_robot", Color::Hex(0xcfdcf0), Color::Hex(0x56638f), Robot, RobotFace},
          {"skin_bunny", Color::Hex(0xffc4de), kTeal, Bunny, BunnyFace},
          {"skin_magician", kViolet, Color::Hex(0x352a6b), Magician, MagicianFace},
          {"skin_punk", Color::Hex(0x33304f), kRed, Punk, PunkFace},
          {"skin_dino", kGreen, Color::Hex(0x1fa85c), Dino, DinoFace},
          {"skin_bee", kGold, Color::Hex(0x3a2f45), Bee, BeeFace}};
}

}  // namespace content
