#pragma once

#include <vector>

namespace engine {

class Camera;
class Light;
class Renderer;

/// The cameras, lights and renderers that are running, each in the order they were enabled. It has the main
/// camera draw in every drawn frame. The engine's own.
struct Stage {
  Stage();

  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<Renderer*> renderers;
};

}  // namespace engine
