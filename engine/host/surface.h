#pragma once

#include <memory>

#include "engine/core/math.h"

namespace engine {

/// An OpenGL ES 3.0 context whose default framebuffer, of eight bits a channel with alpha, is the window.
/// Its host owns it; everything that was made on it goes with it.
class Surface {
 public:
  virtual ~Surface() = default;

  /// Makes the context current, with a framebuffer of the window's size.
  virtual void MakeCurrent(IVec2 windowSize) = 0;
  /// Shows the finished frame.
  virtual void Present() = 0;
};

/// One that needs no display and keeps its last frame. Throws when OpenGL ES 3 is not to be had.
std::shared_ptr<Surface> NewOffScreenSurface();

}  // namespace engine
