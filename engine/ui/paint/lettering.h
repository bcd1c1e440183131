#pragma once

#include "engine/ui/paint/painter.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {

/// Paints the shadow, the outline and the letters of a text that is aligned in `rect`. Letters are rasterised
/// for the pixels they cover; `restingScale` is the pixels to a unit while no clip scales the text, or 0 when
/// it never rests.
void PaintLettering(Painter& painter, const TextLayout& layout, const Rect& rect, const TextStyle& style,
                    Color color, float restingScale);

}  // namespace engine::ui
