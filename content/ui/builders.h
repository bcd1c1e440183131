#pragma once

// All that a screen is built from.
#include "content/ui/button.h"
#include "content/ui/controls.h"
#include "content/ui/dialog.h"
#include "content/ui/element.h"
#include "content/ui/motion.h"
#include "content/ui/panel.h"
#include "content/ui/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
