#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine::ui {

/// Places the active widgets among its object's children, before every frame is drawn.
class Layout : public OnWidget<Component> {
 public:
  /// Arranges at once every enabled layout that `object` lies in or holds, active or not.
  static void RebuildNow(SceneObject& object);

  virtual void Arrange() = 0;

 protected:
  /// Valid until the next call.
  const std::vector<Widget*>& Items();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  std::vector<Widget*> _items;
};

/// Cells of one size, row by row from the top left.
class GridLayout final : public Layout {
 public:
  /// `Free` takes as many columns as fit.
  enum class Constraint { Free, FixedColumnCount, FixedRowCount };

  // Set by the scene.
  Vec2 _cellSize{100, 100};
  Vec2 _spacing{0, 0};
  Constraint _constraint = Constraint::Free;
  int _constraintCount = 2;
  /// Where the whole grid lies in the rectangle.
  Vec2 _alignment = kCentre;

  void Arrange() override;
};

/// Children side by side, or one below the other. Each keeps its size, but a label takes the length of its
/// text; labels give way when the row is too short.
class RowLayout final : public Layout {
 public:
  enum class Direction { Rightward, Downward };

  explicit RowLayout(float spacing = 0, Direction direction = Direction::Rightward)
      : _direction(direction), _spacing(spacing) {}

  // Set by the scene.
  Direction _direction;
  float _spacing;
  /// Kept free at both ends.
  float _padding = 0;
  Vec2 _alignment = kCentre;
  /// The row's own length becomes that of its content.
  bool _fitsContent = false;
  /// The children share the row's length equally instead.
  bool _sharesLength = false;

  void Arrange() override;
};

}  // namespace engine::ui
