/*
 * Sets up the framebuffers that painters draw into: multisampled colour over a shared depth, and
 * depth alone as a texture. A painter calls `Begin`, draws, then binds a plain target of the same
 * size and has the samples resolved into it.
 */
#include "engine/render/gl/targets.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/device.h"

namespace engine::gl {
namespace {

constexpr GLsizei kSamples = 4;
// Shared by the multisampled depth and the `Copy` texture, since a depth blit needs the same
// format on both sides.
constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT24;

void Store(const Object& buffer, GLenum format, IVec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
}

void BeginWithDepth(const Object& framebuffer, IVec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
  BeginTarget(size);
  // `glClear` obeys the depth mask, which painting blended items leaves off; without this the old
  // depth would stay.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace

SmoothDepth::SmoothDepth(IVec2 size) : _size(size) { Store(_buffer, kDepthFormat, size); }

// A framebuffer draws, clears and resolves only where all its attachments are, so a larger depth changes
// nothing but memory.
SmoothTarget::SmoothTarget(IVec2 size, std::shared_ptr<const SmoothDepth> depth)
    : _size(size), _depth(std::move(depth)) {
  Store(_color, GL_RGBA8, size);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color.name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth->buffer().name());
}

void SmoothTarget::Begin() const { BeginWithDepth(_framebuffer, _size); }

void SmoothTarget::ResolveColor() const { Resolve(GL_COLOR_BUFFER_BIT); }

void SmoothTarget::ResolveDepth() const { Resolve(GL_DEPTH_BUFFER_BIT); }

void SmoothTarget::Resolve(unsigned buffers) const {
  // Binds for reading only, so the caller's target stays bound for drawing. Reading pixels
  // afterwards needs that target bound again.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.name());
  // Resolving samples needs equal rectangles on both sides, and depth allows no filter but the
  // nearest.
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, buffers, GL_NEAREST);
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
  // There is no colour attachment, so colour output is turned off.
  glDrawBuffers(1, &kNoColor);
}

void DepthTarget::Begin() const { BeginWithDepth(_framebuffer, _size); }

}  // namespace engine::gl
