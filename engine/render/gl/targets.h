#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/object.h"

namespace engine::gl {

/// Colour and depth with several samples a pixel, which is what makes edges smooth.
class SmoothTarget {
 public:
  explicit SmoothTarget(IVec2 size);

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
  Object _depth{Object::Kind::Renderbuffer};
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
