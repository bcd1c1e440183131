#pragma once

#include <string>

#include "content/ui/panel.h"

namespace content {

/// Two lines of advice from the language table, to lie over the world. It lets the pointer through.
Panel TipCard(engine::SceneObject& parent, const std::string& key);

}  // namespace content
