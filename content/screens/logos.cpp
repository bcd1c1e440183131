#include "content/screens/logos.h"

#include "content/ui/theme.h"
#include "engine/render/builders/picture.h"

namespace content {
namespace {

using engine::kWhite;
using engine::LinearGradient;
using engine::Picture;
using engine::Shape;
using engine::Vec2;

// Each is drawn on a square of 100 by 100.
const Vec2 kExtent{100, 100};
const Vec2 kMiddle{50, 50};
const engine::IVec2 kMarkPixels{320, 320};
const engine::IVec2 kIconPixels{128, 128};

Shape Runner() {
  const Vec2 hip{45, 44}, shoulder{57, 66};
  return Shape::Circle({67, 82}, 9.5f) | Shape::Line({hip, shoulder}, 14) |
         Shape::Line({shoulder, {72, 56}, {86, 65}}, 8) |
         Shape::Line({shoulder + Vec2(-1, 2), {39, 72}, {27, 61}}, 8) |
         Shape::Line({hip, {66, 38}, {61, 17}}, 10) | Shape::Line({hip, {31, 28}, {10, 31}}, 10);
}

// Only the screens of the start show them, so they are not kept among the assets: they go with those
// screens, where they would hold 1.2 MB to the end of the run.
std::shared_ptr<engine::Sprite> Mark(std::string_view name, void (*paint)(Picture&)) {
  auto texture =
      engine::PaintTexture(kMarkPixels, [paint](Picture& picture) { paint(picture.SetExtent(kExtent)); });
  texture->name = name;
  // Painted as the screen is built, as the assets are, so that its first frame has nothing more to do.
  texture->PaintAhead();
  return engine::Sprite::Of(std::move(texture));
}

}  // namespace

std::shared_ptr<engine::Sprite> BrivaneMark() {
  return Mark("logos/brivane", [](Picture& picture) {
    const Vec2 cross{62, 66}, nose{84, 93}, left{38, 82}, tail{36, 33}, right{83, 46};
    const auto sail = [&](Vec2 from, Vec2 to) {
      return Shape::Polygon({cross, from, to}).Grown(-1.8f).Grown(1);
    };
    picture
        .Fill(Shape::Curve(tail, {22, 32}, {23, 20}, 3) | Shape::Curve({23, 20}, {24, 8}, {9, 7}, 3), kWhite)
        .Fill(sail(nose, left), theme::kYellow)
        .Fill(sail(left, tail), theme::kCoral)
        .Fill(sail(tail, right), theme::kViolet)
        .Fill(sail(right, nose), theme::kTeal);
  });
}

std::shared_ptr<engine::Sprite> VelkorMark() {
  return Mark("logos/velkor", [](Picture& picture) {
    picture
        .Fill(Shape::Star(kMiddle, 3, 42, 42).Grown(6),
              LinearGradient({20, 90}, theme::kTeal, {80, 10}, theme::kViolet))
        .Fill(Shape::Line({{29, 65}, {50, 27}, {60, 45}}, 12) | Shape::Circle({71, 65}, 7.5f), kWhite);
  });
}

std::shared_ptr<engine::Sprite> LeapingRunner() {
  return Mark("logos/runner",
              [](Picture& picture) { picture.Fill(Runner().Grown(3), theme::kInk).Fill(Runner(), kWhite); });
}

engine::Bitmap WindowIcon() {
  const Shape tile = Shape::Box(kMiddle, {96, 96}, 22);
  Picture picture(kIconPixels);
  picture.SetExtent(kExtent)
      .Fill(tile, LinearGradient({50, 100}, theme::kCoral, {50, 0}, theme::kAmber))
      .Fill(tile & (Shape::Box({12, 8}, {40, 30}) | Shape::Box({90, 10}, {34, 34})), theme::kInk)
      .Fill(Runner().Scaled(.82f, {50, 70}), kWhite);
  return picture.Take();
}

}  // namespace content
