#include "engine/render/render_texture.h"

#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/engine.h"
#include "engine/render/gl/device.h"

namespace engine {
namespace {

struct Pool {
  static constexpr std::size_t kMostKept = 32;

  /// The oldest first.
  std::vector<std::shared_ptr<RenderTexture>> textures;
};

/// Spares making and sending pixels that are about to be drawn over.
gl::Object UnfilledTexture(IVec2 size) {
  gl::Object texture(gl::Object::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture.name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  return texture;
}

}  // namespace

RenderTexture::RenderTexture(IVec2 size)
    : Texture(glm::max(size, 1), [size] { return Bitmap(glm::max(size, 1)); }) {}

std::shared_ptr<RenderTexture> RenderTexture::Borrow(IVec2 size) {
  auto& textures = PerEngine<Pool>().textures;
  const auto spare = std::ranges::find_if(
      textures, [size](const auto& texture) { return texture.use_count() == 1 && texture->size() == size; });
  if (spare == textures.end()) return std::make_shared<RenderTexture>(size);

  auto texture = std::move(*spare);
  textures.erase(spare);
  texture->Clear();
  return texture;
}

void RenderTexture::GiveBack(std::shared_ptr<RenderTexture> texture) {
  auto& textures = PerEngine<Pool>().textures;
  if (!texture || std::ranges::count(textures, texture) > 0) return;
  if (textures.size() == Pool::kMostKept) textures.erase(textures.begin());
  textures.push_back(std::move(texture));
}

const Bitmap& RenderTexture::bitmap() const {
  if (!_framebuffer) return Texture::bitmap();
  BindAsTarget();
  return _bitmap = gl::ReadPixels(_size);
}

void RenderTexture::BindAsTarget() const {
  if (!_framebuffer) _framebuffer = gl::Object(gl::Object::Kind::Framebuffer);
  const bool fresh = !_gpu;
  if (fresh) _gpu = UnfilledTexture(_size);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _gpu.name(), 0);
  gl::BeginTarget(_size);
  if (fresh) gl::ClearTo(kClear);
}

void RenderTexture::Clear() {
  if (!_framebuffer) return;
  BindAsTarget();
  gl::ClearTo(kClear);
}

}  // namespace engine
