/*
 * Lends out textures to draw into and takes them back, so that one of the same size is reused
 * instead of made anew. `Borrow` and `GiveBack` share the engine's pool, where a use count of 1
 * means that nobody but the pool holds a texture. The framebuffer is made only when a texture
 * first becomes a target; until then `bitmap` answers from the blank recipe and `Clear` has
 * nothing to do.
 */
#include "engine/render/render_texture.h"

#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/engine.h"
#include "engine/core/memory.h"
#include "engine/core/time.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/view_painter.h"

namespace engine {
namespace {

struct Pool {
  static constexpr std::size_t kMostKept = 32;
  /// What nobody borrows again within some 5 s is let go: a figure's texture after its screen closes.
  static constexpr std::uint64_t kFramesKeptUnused = 300;

  struct Kept {
    std::shared_ptr<RenderTexture> texture;
    std::uint64_t givenBack;
  };

  Pool() {
    // One given back in frame 100 goes in frame 401 at the earliest, after 300 whole frames in
    // between.
    Engine::Current().Every(Phase::Present, [this] { LetGoOfUnusedSince(kFramesKeptUnused + 1); });
  }

  void LetGoOfUnusedSince(std::uint64_t frames) {
    const std::uint64_t now = Time::frame();
    const auto stale = std::erase_if(kept, [now, frames](const Kept& spare) {
      // One that somebody still holds stays, however old it is. With `frames` at 0 the age test
      // passes for any.
      return spare.texture.use_count() == 1 && now - spare.givenBack >= frames;
    });
    if (stale > 0) GiveBackFreeMemory();
  }

  /// The oldest first.
  std::vector<Kept> kept;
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
  auto& kept = PerEngine<Pool>().kept;
  const auto spare = std::ranges::find_if(kept, [size](const Pool::Kept& one) {
    return one.texture.use_count() == 1 && one.texture->size() == size;
  });
  if (spare == kept.end()) return std::make_shared<RenderTexture>(size);

  auto texture = std::move(spare->texture);
  kept.erase(spare);
  texture->Clear();
  return texture;
}

void RenderTexture::GiveBack(std::shared_ptr<RenderTexture> texture) {
  auto& kept = PerEngine<Pool>().kept;
  // Listed twice, a texture would count two uses in the pool alone, and so be neither lent nor
  // dropped as stale.
  if (!texture || std::ranges::count(kept, texture, &Pool::Kept::texture) > 0) return;
  // Whoever still holds the oldest keeps it alive; the pool merely forgets it.
  if (kept.size() == Pool::kMostKept) kept.erase(kept.begin());
  kept.push_back({std::move(texture), Time::frame()});
}

void RenderTexture::LetGoOfSpares() {
  LetGoOfUnborrowed();
  gl::ViewPainter::LetGoOfTextureTargets();
}

void RenderTexture::LetGoOfUnborrowed() { PerEngine<Pool>().LetGoOfUnusedSince(0); }

const Bitmap& RenderTexture::bitmap() const {
  if (!_framebuffer) return Texture::bitmap();
  // This replaces whatever target was bound before.
  BindAsTarget();
  return _bitmap = gl::ReadPixels(_size);
}

void RenderTexture::BindAsTarget() const {
  if (!_framebuffer) _framebuffer = gl::Object(gl::Object::Kind::Framebuffer);
  // New storage has undefined pixels, so it is cleared below, once it is attached and bound.
  const bool fresh = !_gpu;
  if (fresh) _gpu = UnfilledTexture(_size);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
  // Attached each time, because `_gpu` may be another texture by now: `SetBitmap` lets the old one
  // go.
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
