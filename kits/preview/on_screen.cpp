/*
 * Judges a widget by three tests: its active state, its place in the window, and the share of its
 * area left by the clippers above it.
 */
#include "kits/preview/on_screen.h"

#include "engine/ui/canvas.h"
#include "foundation/util/ui/rect_visibility.h"

namespace kits {
namespace {

using engine::Vec2;
using engine::ui::Widget;
using Visibility = foundation::HullanRectTrasformExtensions;

/// The share of the widget's area that the clippers above it let through.
float UnclippedShare(const Widget& widget) {
  const engine::Rect whole = widget.windowRect();
  Vec2 from = whole.min(), to = whole.max();
  // A clipper can only shrink the rectangle: a 100 by 100 widget clipped to its right half keeps
  // 50 by 100, a share of 0.5.
  for (const auto* above = widget.object().parent(); above; above = above->parent()) {
    if (const auto* clipper = above->Get<engine::ui::Clipper>()) {
      const engine::Rect clip = clipper->widget().windowRect();
      from = glm::max(from, clip.min());
      to = glm::min(to, clip.max());
    }
  }
  const Vec2 seen = to - from;
  // Both sides must be positive, or two negative ones would multiply into a visible area; this
  // also avoids dividing by a zero area.
  return seen.x > 0 && seen.y > 0 ? seen.x * seen.y / (whole.width * whole.height) : 0;
}

}  // namespace

bool IsOnScreen(Widget& widget) {
  return widget.object().activeInHierarchy() && Visibility::IsVisible(widget) && UnclippedShare(widget) > 0;
}

bool IsWhollyOnScreen(Widget& widget) {
  constexpr float kAllButRounding = 0.999f;
  return widget.object().activeInHierarchy() && Visibility::IsFullyVisible(widget) &&
         UnclippedShare(widget) > kAllButRounding;
}

}  // namespace kits
