#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/gl/world_painter.h"

namespace engine::gl {

/// Takes a camera's picture to its target, or through its image effects to the window. The engine has one.
class ViewPainter {
 public:
  ViewPainter();

  void Paint(const Camera& camera);
  /// Has the window's next picture first let go of the targets that only pictures for textures have used,
  /// which would otherwise be kept for some 5 s: for a screen that closes and is not about to film again. It
  /// makes no painter where there is none.
  static void LetGoOfTextureTargets();

 private:
  /// What no picture has used for some seconds, and with `ofTextures` every target that only pictures for
  /// textures have used.
  void LetGoOfUnused(bool ofTextures);
  const SmoothTarget& SmoothTargetOf(IVec2 size, bool forTexture);
  /// A depth larger than what is left is made again at the size of the next picture.
  void FitDepthToTargets();
  /// Over a depth that holds them all.
  void KeepDepthFor(IVec2 size);
  void ShowThrough(const std::vector<const Material*>& passes, const SmoothTarget& picture, bool withDepth);

  struct Kept {
    SmoothTarget target;
    std::uint64_t lastDrawn;
    /// Whether only pictures for textures have used it.
    bool forTexture;
  };

  WorldPainter _world;
  /// One for each size drawn in the last few seconds, the latest last.
  std::vector<Kept> _smoothTargets;
  std::shared_ptr<const SmoothDepth> _smoothDepth;
  std::optional<DepthTarget> _depth;
};

}  // namespace engine::gl
