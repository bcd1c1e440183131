#pragma once

#include <memory>

namespace engine {
class Surface;
}

namespace engine::gl {

/// Owns one name of the graphics library. An asset may outlive the surface that it was drawn on: its object
/// then tests false, and is made again when needed.
class Object {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

  Object() = default;
  /// Only while the host is drawing.
  explicit Object(Kind kind);
  Object(Object&& other) noexcept = default;
  Object& operator=(Object&& other) noexcept;
  ~Object();

  unsigned name() const { return _name; }
  explicit operator bool() const { return !_surface.expired(); }

 private:
  Kind _kind = Kind::Buffer;
  unsigned _name = 0;
  std::weak_ptr<Surface> _surface;
};

}  // namespace engine::gl
