#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "foundation/util/scene/transform_utils.h"

namespace Velkor::Tools::Extensions {

/// Makes textures and sprites out of others. Whatever takes a pointer answers null for null. A sprite's
/// rectangle counts only as far as it lies on its texture.
class ImageExtensions {
 public:
  using TexturePtr = std::shared_ptr<engine::Texture>;
  using SpritePtr = std::shared_ptr<engine::Sprite>;

  /// In place, with its proportions kept.
  static engine::Texture& Rescale(engine::Texture& texture, int width, int height,
                                  RESCALE_MODE fit = RESCALE_MODE::FIT);
  /// Rescales the sprite's texture in place, and answers `CornerSprite` of it.
  static SpritePtr Rescale(const engine::Sprite& sprite, int width, int height,
                           RESCALE_MODE fit = RESCALE_MODE::FIT);
  /// Over that much of the texture, from its bottom left corner.
  static SpritePtr CornerSprite(TexturePtr texture, int width, int height);

  /// As PNG. Throws an `engine::ImageError` when it cannot be encoded.
  static std::vector<std::uint8_t> GetBytes(const engine::Texture& texture);
  /// From PNG or JPEG. Null for no bytes; throws an `engine::ImageError` for others.
  static TexturePtr LoadTexture(std::span<const std::uint8_t> bytes);

  /// The sprite's own pixels: its texture itself when it covers all of it. Null when they cannot be read.
  static TexturePtr GetSpecificTexture(const SpritePtr& sprite);
  /// Plain copies of the sprite's pixels, and of its whole texture's, wherever those are kept.
  static TexturePtr DecompressTexture2D(const SpritePtr& sprite);
  static TexturePtr DecompressFullTexture2D(const SpritePtr& sprite);
  static TexturePtr GetTexture2D(const std::shared_ptr<engine::RenderTexture>& renderTexture);

  /// A tinted copy with the alpha unchanged. A failure is logged, and gives `texture` back.
  static TexturePtr Colorize(const TexturePtr& texture, engine::Color tint);
};

}  // namespace Velkor::Tools::Extensions
