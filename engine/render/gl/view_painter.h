#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/world_painter.h"

namespace engine::gl {

/// Takes a camera's picture to its target, or through its image effects to the window. The engine has one.
class ViewPainter {
 public:
  ViewPainter();

  void Paint(const Camera& camera);

 private:
  const SmoothTarget& SmoothTargetOf(IVec2 size, bool forWindow);
  void ShowThrough(const std::vector<const Material*>& passes, const SmoothTarget& picture, bool withDepth);

  WorldPainter _world;
  /// The size of the window, and one for each size lately drawn that does not fit in it, the latest last.
  std::optional<SmoothTarget> _windowTarget;
  std::vector<SmoothTarget> _smoothTargets;
  std::optional<DepthTarget> _depth;
};

}  // namespace engine::gl
