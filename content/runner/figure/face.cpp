/*
 * Draws a face by laying flat shapes over one another on a picture. The features are given about
 * the middle of the face, and all pass through `Fill`, which enlarges, raises and centres them;
 * `FillBoth` adds the mirror image first. Later shapes cover earlier ones, so call `Oval` before
 * the features it surrounds and `Shades` after the eyes.
 */
#include "content/runner/figure/face.h"

namespace content {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vec2;

// The eye on the positive side; the other is at -20. After the zoom and the lift it ends up at
// 22.4, .64, just above the middle.
const Vec2 kEye{20, -3};
constexpr float kStroke = 2.8f;
// Features that are large and high read from afar.
constexpr float kZoom = 1.12f;
const Vec2 kLift{0, 4};

}  // namespace

Face::Face(engine::Picture& picture) : _picture(picture) { picture.SetExtent(kDegrees); }

Face& Face::Fill(const Shape& shape, Color color, float blur) {
  // Scaling comes first, while the middle of the face is still at 0, 0. Only then does the shape
  // move to the middle of the picture, about 77, 50; the other way round, the zoom would push it
  // off centre.
  _picture.Fill(shape.Scaled(kZoom, {}).Moved(kDegrees / 2.f + kLift), color, blur);
  return *this;
}

Face& Face::FillBoth(const Shape& shape, Color color, float blur) {
  engine::Rect bounds = shape.bounds();
  // A shape from 11 to 29 gets a mirror image from -29 to -11. The two are joined and filled once,
  // so a thin colour doesn't double where they overlap.
  bounds.x = -bounds.max().x;
  const Shape mirrored(bounds, [shape](Vec2 point) { return shape.DistanceTo({-point.x, point.y}); });
  return Fill(shape | mirrored, color, blur);
}

Face& Face::Oval(Color color) {
  const Shape opening = Shape::Ellipse({0, -8}, {50, 36});
  return Fill(opening.Grown(2.5f), dye::kInk.WithAlpha(.3f)).Fill(opening, color);
}

Face& Face::Eyes(Color color) {
  FillBoth(Shape::Ellipse(kEye + Vec2(.8f, 0), {9.2f, 11.6f}), dye::kSnow);
  FillBoth(Shape::Ellipse(kEye, {7, 10.2f}), color);
  // Not mirrored: both glints sit to the same side of their eyes, as one light would make them.
  for (float x : {-kEye.x, kEye.x}) Fill(Shape::Circle({x - 2, kEye.y + 4.2f}, 2.8f), dye::kSnow);
  return *this;
}

Face& Face::WideEyes() {
  return FillBoth(Shape::Ellipse(kEye, {10.5f, 10}), dye::kSnow)
      .FillBoth(Shape::Ellipse(kEye - Vec2(2, 0), {5, 6.5f}), dye::kInk);
}

Face& Face::Lashes() { return FillBoth(Shape::Curve({22, 5}, {28, 4}, {32, 8}, 2.4f), dye::kInk); }

Face& Face::Shades(Color frame) {
  const Shape lens = Shape::Box(kEye + Vec2(2, 0), {31, 20}, 8);
  Fill(Shape::Line({{-74, 3}, {74, 3}}, 4.5f), frame)
      .FillBoth(lens.Grown(2.5f), frame)
      .FillBoth(lens, dye::kInk);
  // Like the glints in the eyes, these slant the same way on both lenses, each 4 to the left of
  // its lens's middle.
  for (float x : {-kEye.x - 6, kEye.x - 2}) {
    Fill(Shape::Line({{x - 3, -7}, {x + 3, 2}}, 3), dye::kSnow.WithAlpha(.7f));
  }
  return *this;
}

Face& Face::Brows(float slant, Color color) {
  // A slant of 4 lowers the inner end to 9 and raises the outer one to 17.
  return FillBoth(Shape::Curve({12, 13 - slant}, {20, 17}, {28, 13 + slant}, 3), color);
}

Face& Face::Cheeks(Color color) {
  return FillBoth(Shape::Ellipse({33, -18}, {8, 5.5f}), color.WithAlpha(.5f), 3);
}

Face& Face::Smile() { return Fill(Shape::Curve({-10, -21}, {0, -31}, {10, -21}, kStroke), dye::kInk); }

Face& Face::Grin() {
  // The tongue and the teeth are cut to a slightly smaller mouth, which leaves a rim of ink round
  // them.
  const Shape mouth = (Shape::Ellipse({0, -17}, {13, 13.5f}) & Shape::Box({0, -29}, {40, 22})).Grown(1);
  return Fill(mouth, dye::kInk)
      .Fill(mouth.Grown(-1.5f) & Shape::Circle({0, -33}, 8), dye::kCoral)
      .Fill(mouth.Grown(-1.5f) & Shape::Box({0, -18}, {40, 7}), dye::kSnow);
}

Face& Face::Smirk() { return Fill(Shape::Curve({-8, -25}, {5, -30}, {14, -20}, kStroke), dye::kInk); }

Face& Face::Muzzle(Color nose) {
  return FillBoth(Shape::Curve({0, -20}, {5, -30}, {12, -22}, 2.4f), dye::kInk)
      .Fill(Shape::Ellipse({0, -16}, {6, 4.2f}), nose);
}

Face& Face::Moustache(Color color) {
  return FillBoth(Shape::Ellipse({9, -19}, {10, 4.5f}) | Shape::Curve({12, -21}, {24, -24}, {26, -15}, 3.2f),
                  color);
}

}  // namespace content
