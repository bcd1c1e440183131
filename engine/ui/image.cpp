/*
 * Turns a sprite, a texture or a plain colour into shapes for the painter. Both Paint methods
 * settle which rectangle to cover and describe its look as a Coat, then pass the two to the
 * painting functions of figures.h. The covered rectangle and the coat's own area are separate
 * values, so part of a picture can be shown without squeezing it.
 */
#include "engine/ui/image.h"

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/ui/paint/figures.h"

namespace engine::ui {
namespace {

Rect FitInto(const Rect& rect, Vec2 size) {
  // The smaller ratio wins, so neither side overflows: a size of 50 by 50 in 200 by 100 gives
  // min(4, 2) = 2, hence 100 by 100 about the same centre.
  return RectAround(rect.centre(), size * std::min(rect.width / size.x, rect.height / size.y));
}

bool HasArea(const Rect& rect) { return rect.width > 0 && rect.height > 0; }

}  // namespace

Image::Image(std::shared_ptr<Sprite> sprite, Color color) : Visual(color, true) {
  SetSprite(std::move(sprite));
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  _sprite = std::move(sprite);
  if (_sprite && _sprite->texture) _sprite->texture->PaintAhead();
}

void Image::Paint(Painter& painter, const Rect& rect) const {
  const Color tint = _material ? _material->color() : kWhite;
  Coat coat{rect, color() * tint, _bottomColor.value_or(color()) * tint};
  const bool textured = _sprite && _sprite->texture;
  const Vec2 pixels = textured ? Vec2(_sprite->texture->size()) : Vec2(1);
  if (textured) {
    coat.texture = _sprite->texture.get();
    coat.uv = RectAround(_sprite->rect.centre() / pixels, _sprite->rect.size() / pixels);
    if (_keepsAspect) coat.area = FitInto(rect, _sprite->rect.size());
  }

  // Shrinks the covered rectangle alone. coat.area stays whole, so what a point shows does not
  // change as the fill grows.
  Rect shown = coat.area;
  if (_fillMode == FillMode::Rightward) shown.width *= _fillAmount;
  if (_fillMode == FillMode::Upward) shown.height *= _fillAmount;
  // Both ends must be transparent to skip: a blend from clear to opaque still shows.
  if (!HasArea(shown) || (coat.top.a <= 0 && coat.bottom.a <= 0)) return;

  if (_fillMode == FillMode::Clockwise) {
    PaintSector(painter, _fillAmount, coat);
  } else if (textured && _sprite->border != Vec4(0)) {
    // The border goes in twice: in the rectangle's units for the places, and as fractions of the
    // texture for the uv.
    PaintSliced(painter, shown, _sprite->border / _sprite->pixelsPerUnit,
                _sprite->border / Vec4(pixels, pixels), coat);
  } else {
    PaintContour(painter, shown, _contour, coat);
  }
}

void TextureImage::Paint(Painter& painter, const Rect& rect) const {
  // One that nothing has drawn into yet shows nothing, but would have a texture made and sent for it: a
  // screen is apt to open before its previews are first filmed.
  const auto* target = dynamic_cast<const RenderTexture*>(_texture.get());
  if (!_texture || color().a <= 0 || (target && target->blank())) return;
  const Rect area = _keepsAspect ? FitInto(rect, _texture->size()) : rect;
  if (HasArea(area)) PaintContour(painter, area, _contour, {area, color(), color(), _texture.get()});
}

}  // namespace engine::ui
