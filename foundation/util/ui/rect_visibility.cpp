#include "foundation/util/ui/rect_visibility.h"

#include "engine/host/host.h"

namespace foundation {

int HullanRectTrasformExtensions::CountCornersVisibleFrom(WidgetRef rectTransform) {
  if (!rectTransform) return 0;
  const engine::Vec2 size = engine::CurrentHost().windowSize();
  const engine::Rect window{0, 0, size.x, size.y};
  return static_cast<int>(std::ranges::count_if(
      rectTransform->WorldCorners(), [&](engine::Vec2 corner) { return window.Contains(corner); }));
}

}  // namespace foundation
