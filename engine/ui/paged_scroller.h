#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace engine::ui {

/// Pages side by side, one in view at a time; a swipe turns to the next. It places the pages itself, and
/// finds pages and dots whenever they were added. It moves on real time.
class PagedScroller final : public Control {
 public:
  /// With the new page, as soon as it is decided.
  Event<int> OnPageChanged;

  // Set by the scene.
  /// A child that fills the scroller; its children are the pages.
  Ref<Widget> _content;
  /// Optional: its children's toggles are the dots, one for each page.
  Ref<SceneObject> _pagination;

  int pageCount() const;
  int currentPage() const;
  /// Glides there, or jumps while inactive. A page that does not exist is ignored.
  void ChangePage(int page);

 private:
  bool takesDrags() const override { return true; }
  void OnDragBegan(Vec2 pressedAt) override;
  void OnDragged(Vec2 pointer) override;
  void OnDragEnded() override;
  void OnWheel(Vec2 turn) override;
  void OnEnabled() override;
  void OnAfterFrame() override;

  /// Where the pointer is across the scroller, in pages.
  float PagesAt(Vec2 pointer) const;
  void Show();

  int _page = 0;
  /// In pages, and pages a second.
  float _scroll = 0;
  float _speed = 0;
  float _grabbedAt = 0;
  bool _dragging = false;
};

}  // namespace engine::ui
