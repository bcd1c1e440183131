#pragma once

#include <memory>
#include <optional>

#include "engine/ui/visual.h"

namespace engine {
class Material;
class Sprite;
class Texture;
}  // namespace engine

namespace engine::ui {

/// A rectangle's outline. It is made of triangles, so it is crisp at any size.
struct Shape {
  /// More than half the shorter side makes a pill or a disc.
  float cornerRadius = 0;
  /// Above 0, only a ring of this width is painted.
  float ringWidth = 0;
  /// Above 0, the edge fades over this distance, as a shadow's does.
  float softness = 0;
  /// Leaves the two bottom corners square, as a tab's are.
  bool squareBottom = false;
};

/// Which way an image shows as its fill amount grows.
enum class FillMode { None, Rightward, Upward, Clockwise };

/// A sprite, or plain colour where there is none. A sprite with a border is drawn in nine slices.
class Image final : public Visual {
 public:
  explicit Image(Color color = kWhite, Shape shape = {}) : Visual(color, true), _shape(shape) {}
  explicit Image(std::shared_ptr<Sprite> sprite, Color color = kWhite)
      : Visual(color, true), _sprite(std::move(sprite)) {}

  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  /// Fits the sprite into the rectangle instead of stretching it.
  void SetKeepsAspect(bool keeps) { _keepsAspect = keeps; }

  /// Its main colour tints the image, so that one palette can colour many.
  const std::shared_ptr<Material>& material() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

  const Shape& shape() const { return _shape; }
  void SetShape(Shape shape) { _shape = shape; }
  /// Blends from `color()` at the top to this at the bottom.
  void SetBottomColor(std::optional<Color> color) { _bottomColor = color; }

  void SetFillMode(FillMode mode) { _fillMode = mode; }
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  void Paint(Painter& painter, const Rect& rect) const override;

 private:
  std::shared_ptr<Sprite> _sprite;
  std::shared_ptr<Material> _material;
  Shape _shape;
  std::optional<Color> _bottomColor;
  FillMode _fillMode = FillMode::None;
  float _fillAmount = 1;
  bool _keepsAspect = false;
};

/// A whole texture, such as one that a camera renders into. With none it shows nothing.
class TextureImage final : public Visual {
 public:
  explicit TextureImage(std::shared_ptr<Texture> texture = {})
      : Visual(kWhite, true), _texture(std::move(texture)) {}

  const std::shared_ptr<Texture>& texture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
  void SetKeepsAspect(bool keeps) { _keepsAspect = keeps; }
  void SetShape(Shape shape) { _shape = shape; }

  void Paint(Painter& painter, const Rect& rect) const override;

 private:
  std::shared_ptr<Texture> _texture;
  Shape _shape;
  bool _keepsAspect = false;
};

}  // namespace engine::ui
