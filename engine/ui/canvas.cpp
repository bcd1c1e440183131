/*
 * Maps canvas units to window pixels, and lists each canvas with the engine's stack while it is
 * enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/host/host.h"
#include "engine/ui/canvas_stack.h"

namespace engine::ui {

float Canvas::scale() {
  const Vec2 fit = Vec2(CurrentHost().windowSize()) / kDesignSize;
  // A 1080 by 2400 window gives 2 and 2.5, so the scale is 2 and the column 540 by 1200.
  return std::min(fit.x, fit.y);
}

Rect Canvas::column() { return RectAround({}, {kDesignSize.x, CurrentHost().windowSize().y / scale()}); }

Placement Canvas::toWindow() { return {{scale(), 0}, {0, scale()}, Vec2(CurrentHost().windowSize()) / 2.f}; }

void Canvas::OnEnabled() { PerEngine<CanvasStack>().canvases.push_back(this); }
void Canvas::OnDisabled() { std::erase(PerEngine<CanvasStack>().canvases, this); }

}  // namespace engine::ui
