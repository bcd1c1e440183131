#include "kits/preview/on_screen.h"

#include "engine/ui/canvas.h"
#include "foundation/util/ui/rect_visibility.h"

namespace kits {
namespace {

using engine::ui::Widget;
using Visibility = foundation::HullanRectTrasformExtensions;

/// The share of the widget's area that the nearest clipper lets through.
float UnclippedShare(const Widget& widget) {
  const auto* clipper = widget.object().GetInParents<engine::ui::Clipper>();
  if (!clipper) return 1;
  const engine::Rect own = widget.windowRect(), clip = clipper->widget().windowRect();
  const engine::Vec2 seen = glm::min(own.max(), clip.max()) - glm::max(own.min(), clip.min());
  return seen.x > 0 && seen.y > 0 ? seen.x * seen.y / (own.width * own.height) : 0;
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
