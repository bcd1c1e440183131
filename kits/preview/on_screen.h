#pragma once

#include "engine/ui/widget.h"

// In a wide window, the pages beside the one on show lie within the window but are clipped away. These
// judge a widget by what can really be seen of it.
namespace kits {

/// Active, with a corner in the window, and not wholly clipped.
bool IsOnScreen(engine::ui::Widget& widget);
/// Active, with all corners in the window, and not clipped at all.
bool IsWhollyOnScreen(engine::ui::Widget& widget);

}  // namespace kits
