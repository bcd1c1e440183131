#include "engine/render/builders/picture.h"

#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/host/host.h"

namespace engine {
namespace {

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
  for (int y = low.y; y < high.y; ++y) {
    const auto row = _bitmap.pixels().subspan(static_cast<std::size_t>(y) * _bitmap.size().x);
    for (int x = low.x; x < high.x; ++x) {
      const Vec2 point = (Vec2(x, y) + 0.5f) * _unitsPerPixel;
      const float coverage = Clamp01(0.5f - shape.DistanceTo(point) / edge);
      if (coverage > 0) touch(row[x], point, blur > 0 ? glm::smoothstep(0.f, 1.f, coverage) : coverage);
    }
  }
}

Picture& Picture::Fill(const Shape& shape, Color color, float blur) {
  Cover(shape, blur, [color](Pixel& pixel, Vec2, float coverage) { LayOver(pixel, color, coverage); });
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
    // Most are made as a scene is built, behind its loading screen, which is the time to paint them: the
    // frame that first shows one has no time to spare. A run that does not draw never paints them.
    if (Engine::Current().host().drawing()) texture->bitmap();
    return texture;
  });
}

std::shared_ptr<Sprite> PaintSprite(std::string_view name, IVec2 size, PictureRecipe recipe, Vec4 border) {
  return Resources::Cached(name,
                           [&] { return Sprite::Of(PaintTexture(name, size, std::move(recipe)), border); });
}

}  // namespace engine
