#pragma once

namespace engine {

/// Whether the processor stands in for a graphics card. False in a run without drawing.
bool DrawsInSoftware();

}  // namespace engine
