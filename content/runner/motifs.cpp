/*
 * Builds small outlines by joining, cutting and growing simple shapes in a space of 100 by 100
 * where y points up, and paints one in white on request. The outline functions hold no state.
 * Stencil takes one as a function pointer and calls it only while the texture is being painted.
 */
#include "content/runner/motifs.h"

namespace content::motif {
namespace {

using engine::Shape;

Shape Rosette(const Shape& petal, int petals) {
  Shape all = petal;
  // Starts at 1 because the unturned petal is already in `all`; six petals stand at 0, 60, 120 and
  // so on to 300 degrees.
  for (int i = 1; i < petals; ++i)
    all = all | petal.Turned(360.f * static_cast<float>(i) / static_cast<float>(petals), kMiddle);
  return all;
}

}  // namespace

Shape Star() { return Shape::Star({50, 47}, 5, 37, 17).Grown(3); }

Shape Sparkle() { return Shape::Star(kMiddle, 4, 42, 12).Grown(2); }

Shape Heart() {
  return Shape::Circle({33, 62}, 20) | Shape::Circle({67, 62}, 20) |
         Shape::Polygon({{21, 51}, {50, 19}, {79, 51}, {50, 62}}).Grown(3.5f);
}

Shape Bolt() {
  return Shape::Polygon({{62, 88}, {24, 44}, {46, 44}, {38, 12}, {77, 58}, {54, 58}}).Grown(2.5f);
}

Shape Flame() {
  return Shape::Circle({50, 38}, 27) |
         Shape::Polygon({{25, 40}, {27, 68}, {39, 57}, {52, 88}, {64, 63}, {72, 72}, {75, 40}}).Grown(2);
}

Shape Ring() { return Shape::Circle(kMiddle, 38).Outline(9); }

Shape Snowflake() {
  return Rosette(Shape::Line({kMiddle, {50, 90}}, 8) | Shape::Line({{39, 82}, {50, 72}, {61, 82}}, 6), 6);
}

// The ellipse reaches up to 92 and the circle down to 88, so the cut notches the tip of each
// petal.
Shape Blossom() { return Rosette(Shape::Ellipse({50, 70}, {15, 22}) - Shape::Circle({50, 94}, 6), 5); }

Shape Square() { return Shape::Box(kMiddle, {64, 64}, 3); }

Shape Puff() {
  return Shape::Circle({26, 42}, 20) | Shape::Circle({50, 58}, 28) | Shape::Circle({76, 44}, 19) |
         Shape::Circle({52, 36}, 19);
}

Shape Note() { return Shape::Ellipse({38, 26}, {19, 15}) | Shape::Line({{52, 28}, {52, 84}, {76, 68}}, 10); }

std::shared_ptr<engine::Texture> Stencil(std::string_view name, Shape (*motif)()) {
  return engine::PaintTexture(name, {64, 64}, [motif](engine::Picture& picture) {
    picture.SetExtent(kExtent).Fill(motif(), engine::kWhite);
  });
}

}  // namespace content::motif
