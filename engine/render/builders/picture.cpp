#include "engine/render/builders/picture.h"

#include "engine/core/resources.h"

namespace engine {
namespace {

/// In pixels: the blocks that a shape is covered by, halved down to the smallest.
constexpr int kLargestBlock = 32;
constexpr int kSmallestBlock = 2;

void LayOver(Pixel& pixel, Color paint, float coverage) {
  const float alpha = Clamp01(paint.a) * coverage;
  if (alpha <= 0) return;
  const Color under = pixel.color();
  const float total = alpha + under.a * (1 - alpha);
  pixel = Pixel::From(Lerp(under, paint, alpha / total).WithAlpha(total));
}

}  // namespace

Brush LinearGradient(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
  const Vec2 slope = from == to ? Vec2(0) : (to - from) / glm::dot(to - from, to - from);
  return [=](Vec2 p) { return Lerp(fromColor, toColor, glm::dot(p - from, slope)); };
}

Brush RadialGradient(Vec2 centre, float radius, Color inner, Color outer) {
  return [=](Vec2 p) { return Lerp(inner, outer, InverseLerp(0, radius, glm::distance(p, centre))); };
}

Picture& Picture::SetExtent(Vec2 extent) {
  _unitsPerPixel = extent / Vec2(_bitmap.size());
  return *this;
}

template <class Touch>
void Picture::Cover(const Shape& shape, float blur, Touch touch) {
  const float edge = std::max({_unitsPerPixel.x, _unitsPerPixel.y, blur});
  const Vec2 size = _bitmap.size();
  const IVec2 low = glm::clamp((shape.bounds().min() - edge) / _unitsPerPixel, Vec2(0), size);
  const IVec2 high = glm::clamp((shape.bounds().max() + edge) / _unitsPerPixel + 1.f, Vec2(0), size);
  const auto row = [&](int y) {
    return _bitmap.pixels().subspan(static_cast<std::size_t>(y) * _bitmap.size().x);
  };
  const auto centreOf = [&](int x, int y) { return (Vec2(x, y) + 0.5f) * _unitsPerPixel; };
  // Most of a shape lies far inside or far outside its edge: a block whose every pixel does is wholly
  // covered or wholly clear, and only the blocks that the edge crosses are looked at pixel by pixel.
  const float certain = 0.5f * edge * 1.001f;
  const auto cover = [&](const auto& self, IVec2 from, int side) -> void {
    const IVec2 to = glm::min(from + side, high);
    const IVec2 start = glm::max(from, low);
    if (start.x >= to.x || start.y >= to.y) return;
    if (side > kSmallestBlock) {
      const Vec2 middle = (Vec2(from) + static_cast<float>(side) / 2) * _unitsPerPixel;
      const Shape::Span span =
          shape.DistancesAround(middle, glm::length(Vec2(static_cast<float>(side) / 2) * _unitsPerPixel));
      if (span.low >= certain) return;
      if (span.high > -certain) {
        const int half = side / 2;
        for (const IVec2& corner : {IVec2(0), IVec2(half, 0), IVec2(0, half), IVec2(half)})
          self(self, from + corner, half);
        return;
      }
      for (int y = start.y; y < to.y; ++y) {
        const auto pixels = row(y);
        for (int x = start.x; x < to.x; ++x) touch(pixels[x], centreOf(x, y), 1.f);
      }
      return;
    }
    for (int y = start.y; y < to.y; ++y) {
      const auto pixels = row(y);
      for (int x = start.x; x < to.x; ++x) {
        const Vec2 point = centreOf(x, y);
        const float coverage = Clamp01(0.5f - shape.DistanceTo(point) / edge);
        if (coverage > 0) touch(pixels[x], point, blur > 0 ? glm::smoothstep(0.f, 1.f, coverage) : coverage);
      }
    }
  };
  for (int y = low.y; y < high.y; y += kLargestBlock)
    for (int x = low.x; x < high.x; x += kLargestBlock) cover(cover, {x, y}, kLargestBlock);
}

Picture& Picture::Fill(const Shape& shape, Color color, float blur) {
  // Most of the pixels that it covers wholly lie on the same colour as the one before.
  Pixel under, over;
  bool known = false;
  Cover(shape, blur, [&](Pixel& pixel, Vec2, float coverage) {
    if (coverage < 1) return LayOver(pixel, color, coverage);
    if (known && pixel == under) {
      pixel = over;
      return;
    }
    under = pixel;
    LayOver(pixel, color, 1);
    over = pixel;
    known = true;
  });
  return *this;
}

Picture& Picture::Fill(const Shape& shape, const Brush& brush, float blur) {
  Cover(shape, blur,
        [&](Pixel& pixel, Vec2 point, float coverage) { LayOver(pixel, brush(point), coverage); });
  return *this;
}

Picture& Picture::Fill(Color color) {
  for (Pixel& pixel : _bitmap.pixels()) LayOver(pixel, color, 1);
  return *this;
}

Picture& Picture::Fill(const Brush& brush) { return Fill(Shape::Box(extent() / 2.f, extent() * 2.f), brush); }

Picture& Picture::Erase(const Shape& shape) {
  Cover(shape, 0, [](Pixel& pixel, Vec2, float coverage) {
    pixel = Pixel::From(pixel.color() * kWhite.WithAlpha(1 - coverage));
  });
  return *this;
}

std::shared_ptr<Texture> PaintTexture(IVec2 size, PictureRecipe recipe) {
  return std::make_shared<Texture>(size, [size, recipe = std::move(recipe)] {
    Picture picture(size);
    recipe(picture);
    return picture.Take();
  });
}

std::shared_ptr<Texture> PaintTexture(std::string_view name, IVec2 size, PictureRecipe recipe) {
  return Resources::Cached(name, [&] {
    auto texture = PaintTexture(size, std::move(recipe));
    texture->name = name;
    // Most are made as a scene is built, behind its loading screen, which is the time to paint them, side by
    // side: the frame that first shows one has no time to spare. A run that does not draw never paints them.
    texture->PaintAhead();
    return texture;
  });
}

std::shared_ptr<Sprite> PaintSprite(std::string_view name, IVec2 size, PictureRecipe recipe, Vec4 border) {
  return Resources::Cached(name,
                           [&] { return Sprite::Of(PaintTexture(name, size, std::move(recipe)), border); });
}

}  // namespace engine
