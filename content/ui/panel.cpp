/*
 * Makes rectangles, sprites, icons and backdrops as child objects that each carry an image. The
 * modifiers are const because they change that image or add to the object, not the handle, and
 * they return the handle so that calls can be chained.
 */
#include "content/ui/panel.h"

#include "engine/ui/layout.h"

namespace content {

using engine::Color;
using engine::SceneObject;

Panel::Panel(SceneObject& parent, std::string name, Color color, float radius)
    : Placed(parent.AddChild(std::move(name))) {
  // Decoration must not swallow clicks meant for what lies beneath it; `Solid` turns this back on.
  Add<ui::Image>(color, ui::Contour{.cornerRadius = radius}).SetBlocksPointer(false);
}

Panel Panel::Solid() const {
  image().SetBlocksPointer(true);
  return *this;
}

Panel Panel::FadingTo(Color bottom) const {
  image().SetBottomColor(bottom);
  return *this;
}

Panel Panel::AroundRow(float spacing, float padding) const {
  auto& row = Add<ui::RowLayout>(spacing);
  row._padding = padding;
  row._fitsContent = true;
  return *this;
}

Panel Panel::Ring(float width) const {
  // The contour is copied, changed in one field and set whole, so `Ring` and `Soft` can be
  // combined and the corner radius survives.
  ui::Contour contour = image().contour();
  contour.ringWidth = width;
  image().SetContour(contour);
  return *this;
}

Panel Panel::Soft(float distance) const {
  ui::Contour contour = image().contour();
  contour.softness = distance;
  image().SetContour(contour);
  return *this;
}

Panel SpriteImage(SceneObject& parent, std::string name, std::shared_ptr<engine::Sprite> sprite,
                  engine::Vec2 size) {
  // White leaves the sprite's own colours as they are, until `Icon` sets a tint.
  const Panel picture = Panel(parent, std::move(name), engine::kWhite, 0).Sized(size.x, size.y);
  picture.image().SetSprite(std::move(sprite));
  picture.image().SetKeepsAspect(true);
  return picture;
}

Panel Icon(SceneObject& parent, Symbol symbol, float size, Color tint) {
  const Panel icon = SpriteImage(parent, "Icon", IconSprite(symbol), engine::Vec2(size));
  icon.image().SetColor(tint);
  return icon;
}

Panel Backdrop(SceneObject& parent, Color color) {
  return Panel(parent, "Backdrop", color, 0).Bleeding().Solid();
}

}  // namespace content
