/*
 * Makes, hands over and deletes names of the graphics library, each tied by a weak pointer to the
 * surface that was current when it was made. Once that surface is gone there is nothing left to
 * delete, so the destructor does nothing, as for an object that was moved from or made without a
 * kind.
 */
#include "engine/render/gl/object.h"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/gl/device.h"

namespace engine::gl {

// `CurrentSurface` also makes the context current, which the calls below need.
Object::Object(Kind kind) : _kind(kind), _surface(CurrentSurface()) {
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &_name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &_name);
      break;
    case Kind::Texture:
      glGenTextures(1, &_name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &_name);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &_name);
      break;
    case Kind::Program:
      _name = glCreateProgram();
      break;
  }
}

// The old name passes to `other`, whose destructor deletes it.
Object& Object::operator=(Object&& other) noexcept {
  std::swap(_kind, other._kind);
  std::swap(_name, other._name);
  std::swap(_surface, other._surface);
  return *this;
}

Object::~Object() {
  if (!*this) return;
  switch (_kind) {
    case Kind::Buffer:
      glDeleteBuffers(1, &_name);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &_name);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &_name);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &_name);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &_name);
      break;
    case Kind::Program:
      glDeleteProgram(_name);
      break;
  }
}

}  // namespace engine::gl
