#include "engine/render/gl/targets.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/device.h"

namespace engine::gl {
namespace {

constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT24;

void BeginWithDepth(const Object& framebuffer, IVec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
  BeginTarget(size);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace

SmoothTarget::SmoothTarget(IVec2 size) : _size(size) {
  glBindTexture(GL_TEXTURE_2D, _color.name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth.name());
  glRenderbufferStorage(GL_RENDERBUFFER, kDepthFormat, size.x, size.y);

  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.name(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.name());
}

void SmoothTarget::Begin() const { BeginWithDepth(_framebuffer, _size); }

void SmoothTarget::ResolveColor() const {
  const Program& program = ProgramNamed("smooth");
  program.Use();
  program.Set("picture", _color);
  SetBlend(Blend::Opaque);
  DrawFullScreen();
}

void SmoothTarget::ResolveDepth() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.name());
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

DepthTarget::DepthTarget(IVec2 size, Use use) : _size(size) {
  const bool compared = use == Use::ShadowMap;
  glBindTexture(GL_TEXTURE_2D, _texture.name());
  glTexStorage2D(GL_TEXTURE_2D, 1, compared ? GL_DEPTH_COMPONENT16 : kDepthFormat, size.x, size.y);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, compared ? GL_LINEAR : GL_NEAREST);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  if (compared) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture.name(), 0);
  constexpr GLenum kNoColor = GL_NONE;
  glDrawBuffers(1, &kNoColor);
}

void DepthTarget::Begin() const { BeginWithDepth(_framebuffer, _size); }

}  // namespace engine::gl
