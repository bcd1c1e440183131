/*
 * Paints the chest's layers and the coin heap from shapes, without image files. Each public
 * function gives Layer a sprite name and a paint function, which fills shapes from the back to the
 * front, so a later fill covers an earlier one. The chest's layers share one square, one middle
 * line and one seam height, so they fit when they are stacked; moving a shared constant moves them
 * all. Heights grow upwards.
 */
#include "content/chest_room/chest_pictures.h"

#include "engine/render/builders/picture.h"

namespace content {
namespace {

using engine::Brush;
using engine::Color;
using engine::Picture;
using engine::Shape;
using engine::Vec2;

constexpr Color kOutline = Color::Hex(0x3b1530);
constexpr Color kLightWood = Color::Hex(0xff9550), kWood = Color::Hex(0xe8603a),
                kDarkWood = Color::Hex(0xa8352f);
constexpr Color kLightGold = Color::Hex(0xfff0a0), kGold = Color::Hex(0xffc933),
                kDarkGold = Color::Hex(0xe08a12);
constexpr Color kShade = kOutline.WithAlpha(0.35f);

// Everything is drawn in a square of 200 units, around this vertical line.
constexpr float kMiddle = 100;
/// Where the lid meets the body.
constexpr float kSeam = 98;

// Paint functions work in 200 units whatever the sprite's size is; at 256 a unit is 1.28 pixels.
std::shared_ptr<engine::Sprite> Layer(std::string_view name, void (*paint)(Picture&)) {
  return engine::PaintSprite(name, {256, 256},
                             [paint](Picture& picture) { paint(picture.SetExtent({200, 200})); });
}

Brush Downward(float top, Color above, float bottom, Color below) {
  return engine::LinearGradient({0, top}, above, {0, bottom}, below);
}

/// A piece of brass, lit from above, that casts a little shade on what it is nailed to.
void Brass(Picture& picture, const Shape& shape, const Shape& wood) {
  // The gradient ends half a height below the shape, so the lower edge gets only two thirds of the
  // way to dark gold.
  const engine::Rect& bounds = shape.bounds();
  // The shade is cut to the wood, so that it never falls on the empty space around the chest. The
  // last fill takes the shape minus a copy moved right and down, which leaves a thin light along
  // the upper and left edges.
  picture.Fill(shape.Grown(1.5f).Moved({0, -2}) & wood, kShade)
      .Fill(shape, Downward(bounds.max().y, kGold, bounds.y - bounds.height / 2, kDarkGold))
      .Fill(shape - shape.Moved({1.5f, -3}), kLightGold);
}

void Rivet(Picture& picture, Vec2 at) {
  picture.Fill(Shape::Circle(at - Vec2(0, 1), 3.4f), Color::Hex(0xb8680c))
      .Fill(Shape::Circle(at, 2.6f), kLightGold);
}

void Planks(Picture& picture, const Shape& wood, std::initializer_list<float> joints) {
  for (const float y : joints) {
    // The lighter line lies just under the dark one, as the lit upper edge of the next plank.
    picture.Fill(Shape::Box({kMiddle, y}, {200, 2.5f}) & wood, kShade)
        .Fill(Shape::Box({kMiddle, y - 2.2f}, {200, 1.6f}) & wood, engine::kWhite.WithAlpha(0.16f));
  }
}

void PaintBody(Picture& picture) {
  // The corners are given 7 units inside the final outline, and growing by 7 rounds them: the body
  // then reaches from 25 up to exactly kSeam, the same span as its gradient.
  const Shape body = Shape::Polygon({{37, 32}, {163, 32}, {171, kSeam - 7}, {29, kSeam - 7}}).Grown(7);
  const Shape rim = Shape::Box({kMiddle, kSeam - 6}, {164, 13}, 5);
  const Shape feet = Shape::Box({46, 30}, {38, 20}, 6) | Shape::Box({154, 30}, {38, 20}, 6);
  // The outline is the whole silhouette grown by 4 and filled first; the parts painted over it
  // leave only its border in view.
  picture.Fill(Shape::Ellipse({kMiddle, 21}, {88, 11}), Color::Hex(0x0c0e2c, 0.45f), 8)
      .Fill((body | rim | feet).Grown(4), kOutline)
      .Fill(body, Downward(kSeam, kWood, 25, kDarkWood));
  Planks(picture, body, {66, 46});
  for (const float side : {-1.f, 1.f}) {
    // The straps lean outwards with the walls: the left one goes from x = 46 at the bottom to 43
    // at the top, and the right one mirrors it.
    Brass(picture, Shape::Line({{kMiddle + side * 54, 34}, {kMiddle + side * 57, kSeam - 12}}, 19), body);
    Rivet(picture, {kMiddle + side * 56, 70});
    Rivet(picture, {kMiddle + side * 55, 53});
  }
  // Feet and rim come after the straps to cover their ends.
  Brass(picture, feet, body);
  Brass(picture, rim, body);
}

void PaintLock(Picture& picture) {
  // The plate reaches from 72 to 117, across the seam at 98. It is painted with the lid, so the
  // lid's layer has to lie over the body's for the lock to hang in front of it.
  const Shape plate = Shape::Box({kMiddle, kSeam + 7}, {38, 24}, 8) | Shape::Circle({kMiddle, kSeam - 7}, 19);
  const Shape keyhole =
      Shape::Circle({kMiddle, kSeam + 2}, 6.5f) |
      Shape::Polygon({{95, kSeam - 14}, {105, kSeam - 14}, {102, kSeam}, {98, kSeam}}).Grown(0.5f);
  picture.Fill(plate.Grown(3).Moved({0, -4}), kShade)
      .Fill(plate.Grown(3), kOutline)
      .Fill(plate, Downward(kSeam + 19, engine::kWhite, kSeam - 26, Color::Hex(0x9fb0ee)))
      .Fill(keyhole, kOutline);
}

void PaintLid(Picture& picture) {
  // The rounded box alone would reach down to 52. The second box cuts it off at 100, so the dome
  // is round at the top and flat where it meets the rim.
  const Shape dome =
      Shape::Box({kMiddle, 110}, {156, 116}, 42) & Shape::Box({kMiddle, kSeam + 50}, {200, 96});
  const Shape rim = Shape::Box({kMiddle, kSeam + 9}, {168, 14}, 5);
  // Cutting the straps to the dome grown by 3 makes them follow its curve and stand out a little
  // from the wood.
  const Shape straps = (Shape::Box({44, 140}, {20, 70}) | Shape::Box({156, 140}, {20, 70})) & dome.Grown(3);
  picture.Fill((dome | straps).Grown(4) | rim.Grown(4), kOutline)
      .Fill(dome, Downward(165, kLightWood, 108, kWood));
  Planks(picture, dome, {131, 150});
  picture.Fill(Shape::Line({{66, 160}, {104, 160}}, 5) | Shape::Line({{114, 160}, {119, 160}}, 5),
               engine::kWhite.WithAlpha(0.5f));
  Brass(picture, straps, dome);
  Brass(picture, rim, dome);
  for (const float x : {44.f, 156.f}) {
    Rivet(picture, {x, 126});
    Rivet(picture, {x, 146});
  }
  PaintLock(picture);
}

void PaintOpenLid(Picture& picture) {
  const Shape lid = Shape::Polygon({{46, 118}, {154, 118}, {168, 178}, {32, 178}}).Grown(10);
  const Shape mouth = Shape::Polygon({{24, kSeam - 2}, {176, kSeam - 2}, {160, 114}, {40, 114}}).Grown(4);
  picture.Fill((lid | mouth).Grown(4), kOutline);
  Brass(picture, lid, lid);
  // Filling the lid again, 10 units smaller, leaves the brass beneath as a frame. The colour is
  // brightest at the bottom, next to the glowing mouth.
  picture.Fill(lid.Grown(-10), Downward(178, Color::Hex(0x7a2530), 112, Color::Hex(0xffa040)));
  Brass(picture, mouth, lid);
  picture.Fill(mouth.Grown(-5), Color::Hex(0xfffbe0))
      .Fill(Shape::Ellipse({kMiddle, 116}, {58, 22}), kLightGold.WithAlpha(0.85f), 26);
}

void FlatCoin(Picture& picture, Vec2 at) {
  const Vec2 radii(38, 15);
  const Vec2 thickness(0, 13);
  const Shape face = Shape::Ellipse(at + thickness, radii);
  // The side of the coin is the lower ellipse joined to a box that rises 13 units to the centre of
  // the face.
  const Shape edge = Shape::Ellipse(at, radii) | Shape::Box(at + thickness / 2.f, {2 * radii.x, thickness.y});
  picture.Fill((face | edge).Grown(2), Color::Hex(0x9c520c))
      .Fill(edge, engine::LinearGradient(at - radii, kGold, at + radii, kDarkGold.Shaded(0.92f)))
      .Fill(face, Color::Hex(0xffe066))
      .Fill(Shape::Ellipse(at + thickness, radii * 0.68f), kGold);
}

void PaintCoinHeap(Picture& picture) {
  for (const auto& [foot, height] : {std::pair{Vec2(104, 66), 7}, {Vec2(48, 42), 4}}) {
    // Coins are stacked from the bottom up, so each covers part of the one below. They rise by 15
    // and shift sideways by 0, 2, 4 and again 0, which keeps the pile from looking too straight.
    for (int i = 0; i < height; ++i) FlatCoin(picture, foot + Vec2(i % 3 * 2, i * 15));
  }
  const Vec2 centre(140, 68);
  const Shape coin = Shape::Circle(centre, 48);
  const Shape star = Shape::Star(centre, 5, 23, 11).Grown(2);
  // The inner disc's gradient runs the other way, dark at the top, so it looks sunk into the
  // coin's rim.
  picture.Fill(coin.Grown(2.5f), Color::Hex(0x9c520c))
      .Fill(coin, Downward(116, kLightGold, 20, Color::Hex(0xffb81f)))
      .Fill(coin.Grown(-10), Downward(106, Color::Hex(0xf09c14), 30, kGold))
      .Fill(star.Moved({0, -3}), kDarkGold)
      .Fill(star, kLightGold);
}

}  // namespace

std::shared_ptr<engine::Sprite> ChestOpenLidPicture() { return Layer("Chest/OpenLid", PaintOpenLid); }
std::shared_ptr<engine::Sprite> ChestBodyPicture() { return Layer("Chest/Body", PaintBody); }
std::shared_ptr<engine::Sprite> ChestLidPicture() { return Layer("Chest/Lid", PaintLid); }
std::shared_ptr<engine::Sprite> CoinHeapPicture() { return Layer("Chest/CoinHeap", PaintCoinHeap); }

}  // namespace content
