#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/builders/shape.h"
#include "engine/render/sprite.h"

namespace engine {

/// The colour at each point of a picture.
using Brush = std::function<Color(Vec2)>;

Brush LinearGradient(Vec2 from, Color fromColor, Vec2 to, Color toColor);
Brush RadialGradient(Vec2 centre, float radius, Color inner, Color outer);

/// Paints shapes with smooth edges, one over the other, on a clear bitmap:
///
///     picture.Fill(Shape::Circle({32, 32}, 30), kGold).Fill(Shape::Star({32, 32}, 5, 20, 9), kWhite);
class Picture {
 public:
  /// Positions are pixels from the bottom left, until `SetExtent`.
  explicit Picture(IVec2 size) : _bitmap(size) {}

  /// Has the picture's top right corner be this point, whatever its size in pixels.
  Picture& SetExtent(Vec2 extent);
  Vec2 extent() const { return Vec2(_bitmap.size()) * _unitsPerPixel; }

  /// `blur` is the width over which the edge fades, for shadows and glows.
  Picture& Fill(const Shape& shape, Color color, float blur = 0);
  Picture& Fill(const Shape& shape, const Brush& brush, float blur = 0);
  /// The whole picture.
  Picture& Fill(Color color);
  Picture& Fill(const Brush& brush);
  Picture& Erase(const Shape& shape);

  Bitmap Take() { return std::move(_bitmap); }

 private:
  template <class Touch>
  void Cover(const Shape& shape, float blur, Touch touch);

  Bitmap _bitmap;
  Vec2 _unitsPerPixel{1};
};

using PictureRecipe = std::function<void(Picture&)>;

/// A texture that is painted only when it is first drawn or read, so the recipe captures by value.
std::shared_ptr<Texture> PaintTexture(IVec2 size, PictureRecipe recipe);
/// The same, made once for each name, and painted at once in a frame that draws.
std::shared_ptr<Texture> PaintTexture(std::string_view name, IVec2 size, PictureRecipe recipe);
std::shared_ptr<Sprite> PaintSprite(std::string_view name, IVec2 size, PictureRecipe recipe,
                                    Vec4 border = {});

}  // namespace engine
