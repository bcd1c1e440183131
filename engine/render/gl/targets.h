#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/gl/object.h"

namespace engine::gl {

/// Depth with as many samples a pixel as a `SmoothTarget`. Pictures are drawn one at a time, so targets of
/// several sizes share one that is as large as each of them: at four samples a pixel it is large.
class SmoothDepth {
 public:
  explicit SmoothDepth(IVec2 size);

  IVec2 size() const { return _size; }
  const Object& buffer() const { return _buffer; }

 private:
  IVec2 _size;
  Object _buffer{Object::Kind::Renderbuffer};
};

/// Colour with several samples a pixel, which is what makes edges smooth, over a depth that may be larger.
class SmoothTarget {
 public:
  /// `depth` must be at least as large.
  SmoothTarget(IVec2 size, std::shared_ptr<const SmoothDepth> depth);

  IVec2 size() const { return _size; }
  /// Binds it, with its depth cleared.
  void Begin() const;
  /// Averages the samples into the bound target, which is of the same size.
  void ResolveColor() const;
  void ResolveDepth() const;

 private:
  void Resolve(unsigned buffers) const;

  IVec2 _size;
  Object _framebuffer{Object::Kind::Framebuffer};
  Object _color{Object::Kind::Renderbuffer};
  std::shared_ptr<const SmoothDepth> _depth;
};

/// Depth alone, as a texture.
class DepthTarget {
 public:
  /// Shaders read a `Copy` as distances from 0 to 1, and compare with a `ShadowMap`.
  enum class Use { Copy, ShadowMap };

  DepthTarget(IVec2 size, Use use);

  IVec2 size() const { return _size; }
  const Object& texture() const { return _texture; }
  /// Binds it, cleared.
  void Begin() const;

 private:
  IVec2 _size;
  Object _framebuffer{Object::Kind::Framebuffer};
  Object _texture{Object::Kind::Texture};
};

}  // namespace engine::gl
