#pragma once

#include "content/ui/element.h"
#include "content/ui/icons.h"
#include "engine/ui/image.h"

namespace content {

/// A rounded rectangle or a sprite. It fills its parent until it is given a size, and lets the pointer
/// through unless it is `Solid`.
class Panel final : public Placed<Panel> {
 public:
  /// A radius for pills and discs.
  static constexpr float kRound = 1000;

  Panel(engine::SceneObject& parent, std::string name, engine::Color color = theme::kPanel,
        float radius = theme::kRadius);

  ui::Image& image() const { return object().Require<ui::Image>(); }

  Panel Solid() const;
  /// A gradient, down to this colour.
  Panel FadingTo(engine::Color bottom) const;
  /// Lays its children out in a row, and is as wide as they are.
  Panel AroundRow(float spacing, float padding) const;
  /// Only its edge.
  Panel Ring(float width) const;
  /// Blurred, as a shadow or a glow is.
  Panel Soft(float distance) const;
};

/// In the middle of its parent.
Panel SpriteImage(engine::SceneObject& parent, std::string name, std::shared_ptr<engine::Sprite> sprite,
                  engine::Vec2 size);
Panel Icon(engine::SceneObject& parent, Symbol symbol, float size, engine::Color tint = engine::kWhite);

/// Covers the whole window and stops the pointer.
Panel Backdrop(engine::SceneObject& parent, engine::Color color = theme::kScrim);

}  // namespace content
