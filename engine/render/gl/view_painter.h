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
  const SmoothTarget& SmoothTargetOf(IVec2 size);
  void ShowThrough(const std::vector<const Material*>& passes, const SmoothTarget& picture, bool withDepth);

  WorldPainter _world;
  /// One for each size lately drawn, the latest last.
  std::vector<SmoothTarget> _smoothTargets;
  std::optional<DepthTarget> _depth;
};

}  // namespace engine::gl
