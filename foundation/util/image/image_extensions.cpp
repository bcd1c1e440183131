/*
 * Resizes, crops, copies, tints, encodes and loads textures, and makes sprites over them. Textures
 * are shared pointers, so it matters which methods change one in place, as `Rescale` does, and
 * which answer a new one, as the copying methods and `Colorize` do. What a sprite covers is worked
 * out by `PixelsOf`, on which both the whole-texture test and the cropping rest.
 */
#include "foundation/util/image/image_extensions.h"

#include "engine/core/log.h"

namespace Velkor::Tools::Extensions {
namespace {

using engine::IVec2;
using engine::Sprite;
using engine::Texture;
using engine::Vec2;
using TexturePtr = ImageExtensions::TexturePtr;
using SpritePtr = ImageExtensions::SpritePtr;

struct PixelBox {
  IVec2 origin, size;
};

// Cuts the sprite's rectangle to its texture. On a texture of 8 by 8, a rectangle of 10 by 10 from
// (-4, 0) gives the origin (0, 0) and the size (6, 8).
PixelBox PixelsOf(const Sprite& sprite) {
  const IVec2 limit = sprite.texture->size();
  const IVec2 corner(sprite.rect.min());
  const IVec2 from = glm::clamp(corner, IVec2(0), limit);
  // The far corner is held at or above `from`, so a rectangle wholly off the texture gets a size
  // of zero and not a negative one.
  return {from, glm::clamp(corner + IVec2(sprite.rect.size()), from, limit) - from};
}

}  // namespace

Texture& ImageExtensions::Rescale(Texture& texture, int width, int height, RESCALE_MODE fit) {
  // A side of zero has no proportions to keep, so such a texture is returned unchanged.
  if (texture.width() == 0 || texture.height() == 0) return texture;
  texture.SetBitmap(texture.bitmap().Resized(Rescaled(texture.size(), Vec2(width, height), fit)));
  return texture;
}

SpritePtr ImageExtensions::Rescale(const Sprite& sprite, int width, int height, RESCALE_MODE fit) {
  // The sprite is const but its texture is not: whatever else shares that texture sees the new
  // size too, while the old sprite's rectangle keeps its old numbers.
  Rescale(*sprite.texture, width, height, fit);
  return CornerSprite(sprite.texture, width, height);
}

SpritePtr ImageExtensions::CornerSprite(TexturePtr texture, int width, int height) {
  // Worked out before the next line moves the pointer away. The clamp matters after `Rescale`,
  // where keeping the proportions can leave a side shorter than asked.
  const Vec2 size = glm::clamp(IVec2(width, height), IVec2(0), texture->size());
  return std::make_shared<Sprite>(Sprite{std::move(texture), {0, 0, size.x, size.y}});
}

std::vector<std::uint8_t> ImageExtensions::GetBytes(const Texture& texture) {
  try {
    return texture.bitmap().EncodePng();
  } catch (const std::exception&) {
    throw engine::ImageError("Problem with image. Go to the Console to get details.");
  }
}

TexturePtr ImageExtensions::LoadTexture(std::span<const std::uint8_t> bytes) {
  return bytes.empty() ? nullptr : std::make_shared<Texture>(engine::Bitmap::Decode(bytes));
}

TexturePtr ImageExtensions::GetSpecificTexture(const SpritePtr& sprite) {
  if (!sprite) return nullptr;
  // This is the sprite's shared texture and not a copy, so a change to the result would show on
  // the sprite.
  if (PixelsOf(*sprite).size == sprite->texture->size()) return sprite->texture;
  try {
    // A failure becomes null here, whereas a direct call to `DecompressTexture2D` lets the
    // exception through.
    return DecompressTexture2D(sprite);
  } catch (const std::exception&) {
    return nullptr;
  }
}

TexturePtr ImageExtensions::DecompressTexture2D(const SpritePtr& sprite) {
  if (!sprite) return nullptr;
  const auto [origin, size] = PixelsOf(*sprite);
  return std::make_shared<Texture>(sprite->texture->bitmap().Cropped(origin, size));
}

TexturePtr ImageExtensions::DecompressFullTexture2D(const SpritePtr& sprite) {
  return sprite ? std::make_shared<Texture>(sprite->texture->bitmap()) : nullptr;
}

TexturePtr ImageExtensions::GetTexture2D(const std::shared_ptr<engine::RenderTexture>& renderTexture) {
  return renderTexture ? std::make_shared<Texture>(renderTexture->bitmap()) : nullptr;
}

TexturePtr ImageExtensions::Colorize(const TexturePtr& texture, engine::Color tint) {
  if (!texture) return nullptr;
  try {
    // A copy, so the tint never reaches the source texture, even when a later step throws.
    engine::Bitmap tinted = texture->bitmap();
    // The tint's own alpha is replaced by 1, so the multiplication leaves that of the pixel as it
    // was.
    for (engine::Pixel& pixel : tinted.pixels())
      pixel = engine::Pixel::From(pixel.color() * tint.WithAlpha(1));
    return std::make_shared<Texture>(std::move(tinted));
  } catch (const std::exception& error) {
    engine::Log::Error("{}", error.what());
    return texture;
  }
}

}  // namespace Velkor::Tools::Extensions
