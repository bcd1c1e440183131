#pragma once

#include "engine/ui/contour.h"
#include "engine/ui/paint/painter.h"

namespace engine::ui {

/// What a figure is painted with: a vertical gradient times a part of a texture, both spread over `area`.
struct Coat {
  Rect area;
  Color top;
  Color bottom;
  const Texture* texture = nullptr;
  Rect uv{0, 0, 1, 1};

  Painter::Corner At(Vec2 point, float coverage = 1) const;
};

void PaintQuad(Painter& painter, const Rect& rect, const Coat& coat);
void PaintContour(Painter& painter, Rect rect, const Contour& contour, const Coat& coat);
/// The part of the coat's area that a hand sweeps from twelve o'clock; 1 is a full turn.
void PaintSector(Painter& painter, float amount, const Coat& coat);
/// The margins are left, bottom, right and top: of the rectangle, and of the coat's part of its texture.
void PaintSliced(Painter& painter, const Rect& rect, Vec4 margins, Vec4 uvMargins, const Coat& coat);

}  // namespace engine::ui
