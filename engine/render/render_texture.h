#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

/// A texture that cameras and full-screen passes draw into. It is clear until they do.
class RenderTexture final : public Texture {
 public:
  /// At least 1 by 1.
  explicit RenderTexture(IVec2 size);

  /// A clear texture from the engine's pool.
  static std::shared_ptr<RenderTexture> Borrow(IVec2 size);
  /// Returns one to the pool; null is ignored. It is lent again only once nobody else holds it.
  static void GiveBack(std::shared_ptr<RenderTexture> texture);
  /// Lets go at once of what the pool holds and nobody else does, and of the targets with several samples a
  /// pixel that only pictures for textures have used, which would otherwise be kept for some 5 s: for a
  /// screen that closes and is not about to film again.
  static void LetGoOfSpares();
  /// Lets go at once of what the pool holds and nobody else does, keeping the targets: for a screen that
  /// goes on filming with fewer textures.
  static void LetGoOfUnborrowed();

  /// Whether nothing has been drawn or written into it yet, so that it is wholly clear.
  bool blank() const { return !_framebuffer && unpainted(); }
  /// Reads back what was drawn.
  const Bitmap& bitmap() const override;
  /// Has what follows drawn into it. Only while drawing.
  void BindAsTarget() const;
  /// What was drawn into it could not be made again, so it keeps it.
  bool LetGo() const override { return false; }

 private:
  void Clear();

  mutable gl::Object _framebuffer;
};

}  // namespace engine
