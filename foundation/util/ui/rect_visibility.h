#pragma once

#include "engine/ui/widget.h"

namespace foundation {

/// Whether a widget lies within the window, judged by its corners alone: it may be inactive or covered.
/// Widgets are drawn straight to the window, so no camera has a say.
class HullanRectTrasformExtensions {
 public:
  using WidgetRef = engine::Ref<engine::ui::Widget>;

  /// 0 for a missing widget. The window's right and top edges are outside.
  static int CountCornersVisibleFrom(WidgetRef rectTransform);
  static bool IsFullyVisibleFrom(WidgetRef rectTransform) {
    return CountCornersVisibleFrom(rectTransform) == 4;
  }
  static bool IsVisibleFrom(WidgetRef rectTransform) { return CountCornersVisibleFrom(rectTransform) > 0; }
  static bool IsFullyVisible(WidgetRef rectTransform) { return IsFullyVisibleFrom(rectTransform); }
  static bool IsVisible(WidgetRef rectTransform) { return IsVisibleFrom(rectTransform); }
};

}  // namespace foundation
