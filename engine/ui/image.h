#pragma once

#include <memory>
#include <optional>

#include "engine/ui/contour.h"
#include "engine/ui/visual.h"

namespace engine {
class Material;
struct Sprite;
class Texture;
}  // namespace engine

namespace engine::ui {

/// Which way an image shows as its fill amount grows. `Clockwise` has no use for a contour.
enum class FillMode { None, Rightward, Upward, Clockwise };

/// A sprite, or plain colour where there is none. A sprite with a border is drawn in nine slices.
class Image final : public Visual {
 public:
  explicit Image(Color color = kWhite, Contour contour = {}) : Visual(color, true), _contour(contour) {}
  /// A picture yet to be painted begins painting at once, beside the others that the frame shows anew.
  explicit Image(std::shared_ptr<Sprite> sprite, Color color = kWhite);

  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  /// Fits the sprite into the rectangle instead of stretching it.
  void SetKeepsAspect(bool keeps) { _keepsAspect = keeps; }

  /// Its main colour tints the image, so that one palette can colour many.
  const std::shared_ptr<Material>& material() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

  const Contour& contour() const { return _contour; }
  void SetContour(Contour contour) { _contour = contour; }
  /// Blends from `color()` at the top to this at the bottom.
  void SetBottomColor(std::optional<Color> color) { _bottomColor = color; }

  void SetFillMode(FillMode mode) { _fillMode = mode; }
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  void Paint(Painter& painter, const Rect& rect) const override;

 private:
  std::shared_ptr<Sprite> _sprite;
  std::shared_ptr<Material> _material;
  Contour _contour;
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
  void SetContour(Contour contour) { _contour = contour; }

  void Paint(Painter& painter, const Rect& rect) const override;

 private:
  std::shared_ptr<Texture> _texture;
  Contour _contour;
  bool _keepsAspect = false;
};

}  // namespace engine::ui
