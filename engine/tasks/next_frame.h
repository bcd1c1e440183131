#pragma once

#include "engine/tasks/promise.h"

namespace engine {

/// Resolves in the coming `Phase::Messages`: a wait for work that has no behaviour to own a task.
Promise<> WhenNextFrame();

}  // namespace engine
