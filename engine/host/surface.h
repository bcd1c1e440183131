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

  /// Makes current a second context that shares this one's objects, made when first asked for, until
  /// `MakeCurrent` comes back. What the driver holds only for compiling shaders goes with that context in
  /// `LetGoOfCompilingContext`: with Mesa, the compiler's own functions, some 6.5 MB that it keeps for as
  /// long as any context that compiled lives, even when each shader is found in its cache. Where a
  /// second context is not to be had, this one stays current.
  virtual void MakeCompilingContextCurrent() {}
  /// Says whether there was one.
  virtual bool LetGoOfCompilingContext() { return false; }
};

/// One that needs no display and keeps its last frame. Throws when OpenGL ES 3 is not to be had.
std::shared_ptr<Surface> NewOffScreenSurface();

}  // namespace engine
