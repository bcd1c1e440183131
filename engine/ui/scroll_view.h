#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// Lets drags and the wheel move a child that is larger than itself. The child glides on after a flick, and
/// springs back from beyond its ends. Add a `Clipper` to hide the rest of it.
class ScrollView final : public Control {
 public:
  // Set by the scene.
  Ref<Widget> _content;
  bool _horizontal = false;
  bool _vertical = true;

  /// Shows the content's top left corner.
  void ScrollToStart();

 private:
  bool takesDrags() const override { return true; }
  void OnDragBegan(Vec2 pressedAt) override;
  void OnDragged(Vec2 pointer) override;
  void OnDragEnded() override { _dragging = false; }
  void OnWheel(Vec2 turn) override;
  void OnDisabled() override;
  void OnFrame() override;

  /// The content's rectangle in the view's space.
  Rect contentRect() const;
  /// The move that would bring the content back within its ends.
  Vec2 WayBack() const;
  void Move(Vec2 distance);

  Vec2 _lastPointer{};
  Vec2 _velocity{};
  bool _dragging = false;
};

}  // namespace engine::ui
