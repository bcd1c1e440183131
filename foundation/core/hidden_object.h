#pragma once

#include "engine/scene/scene_object.h"

namespace foundation {

/// Marks an object that the toolkit made for its own use, and that is no part of any scene's content.
class HiddenObject final : public engine::Component {};

}  // namespace foundation
