#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

/// A rectangle of a texture, as widgets show it. Shared through `std::shared_ptr`.
struct Sprite {
  /// Over the whole texture.
  static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture, Vec4 border = {}) {
    const Vec2 size = texture->size();
    return std::make_shared<Sprite>(Sprite{std::move(texture), {0, 0, size.x, size.y}, Vec2(0.5f), border});
  }

  std::shared_ptr<Texture> texture;
  /// In the texture's pixels.
  Rect rect;
  /// As a fraction of the rectangle.
  Vec2 pivot{0.5f};
  /// The left, bottom, right and top margins, in pixels, that do not stretch when the sprite is sliced.
  Vec4 border{0};
  /// How many of its pixels cover one unit of a canvas.
  float pixelsPerUnit = 1;
};

}  // namespace engine
