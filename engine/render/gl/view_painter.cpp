#include "engine/render/gl/view_painter.h"

#include "engine/core/engine.h"
#include "engine/core/memory.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/image_effect.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace engine::gl {
namespace {

constexpr std::size_t kMostSmoothTargets = 5;
/// A target that no picture has used for some 5 s is let go: a figure's once its screen closes, and the
/// window's and the shadow map behind a screen that covers it.
constexpr std::uint64_t kFramesKeptUnused = 300;

struct Requests {
  bool letGoOfTextureTargets = false;
};

std::vector<const Material*> PassesOf(const Camera& camera) {
  std::vector<const Material*> passes;
  for (const auto& component : camera.object().components()) {
    auto* effect = dynamic_cast<ImageEffect*>(component.get());
    const Material* pass = effect && effect->running() ? effect->PreparePass() : nullptr;
    if (pass) passes.push_back(pass);
  }
  return passes;
}

}  // namespace

// Smoothing into a texture has code of its own in a driver, which would else be compiled when a screen first
// shows a 3D preview.
ViewPainter::ViewPainter() {
  CurrentSurface();
  const SmoothTarget speck({1, 1}, std::make_shared<SmoothDepth>(IVec2(1)));
  const RenderTexture texture(speck.size());
  texture.BindAsTarget();
  speck.ResolveColor();
}

void ViewPainter::Paint(const Camera& camera) {
  CurrentSurface();
  // Unless what closed films again before the window is next drawn.
  LetGoOfUnused(std::exchange(PerEngine<Requests>().letGoOfTextureTargets, false) && !camera.target);
  Mesh::LetGoOfThoseOnlyMeasured();
  // Behind a screen that covers the window there are no edges to smooth.
  if (!camera.target && camera.cullingMask == 0 && camera.clear == Camera::Clear::SolidColor) {
    BindWindowUncleared();
    return ClearTo(camera.backgroundColor);
  }
  const SmoothTarget& picture = SmoothTargetOf(camera.pixelSize(), camera.target != nullptr);
  _world.Paint(camera, picture);

  if (camera.target) {
    camera.target->BindAsTarget();
    picture.ResolveColor();
  } else if (const auto passes = PassesOf(camera); passes.empty()) {
    BindWindowUncleared();
    picture.ResolveColor();
  } else {
    ShowThrough(passes, picture, camera.depthTextureMode == DepthTextureMode::Depth);
  }
}

void ViewPainter::LetGoOfUnused(bool ofTextures) {
  const std::uint64_t now = Time::frame();
  if (now < kFramesKeptUnused && !ofTextures) return;
  const std::uint64_t since = now < kFramesKeptUnused ? 0 : now - kFramesKeptUnused;
  const bool targets = std::erase_if(_smoothTargets, [since, ofTextures](const Kept& kept) {
                         return kept.lastDrawn < since || (ofTextures && kept.forTexture);
                       }) > 0;
  if (targets) FitDepthToTargets();
  if (_world.LetGoOfShadowMapUnusedSince(since) || targets) GiveBackFreeMemory();
}

void ViewPainter::LetGoOfTextureTargets() { PerEngine<Requests>().letGoOfTextureTargets = true; }

void ViewPainter::FitDepthToTargets() {
  IVec2 needed(0);
  for (const Kept& kept : _smoothTargets) needed = glm::max(needed, kept.target.size());
  if (_smoothDepth && needed != _smoothDepth->size()) {
    _smoothTargets.clear();
    _smoothDepth.reset();
  }
}

const SmoothTarget& ViewPainter::SmoothTargetOf(IVec2 size, bool forTexture) {
  const std::uint64_t now = Time::frame();
  KeepDepthFor(size);
  const auto found =
      std::ranges::find(_smoothTargets, size, [](const Kept& kept) { return kept.target.size(); });
  if (found != _smoothTargets.end()) {
    found->forTexture = found->forTexture && forTexture;
    std::rotate(found, found + 1, _smoothTargets.end());
  } else {
    if (_smoothTargets.size() == kMostSmoothTargets) _smoothTargets.erase(_smoothTargets.begin());
    _smoothTargets.push_back({SmoothTarget(size, _smoothDepth), now, forTexture});
  }
  _smoothTargets.back().lastDrawn = now;
  return _smoothTargets.back().target;
}

// The depth grows with the largest picture, and `LetGoOfUnused` shrinks it. The targets over the old one are
// made again when next drawn.
void ViewPainter::KeepDepthFor(IVec2 size) {
  IVec2 needed = size;
  for (const Kept& kept : _smoothTargets) needed = glm::max(needed, kept.target.size());
  if (_smoothDepth && _smoothDepth->size() == needed) return;
  _smoothTargets.clear();
  _smoothDepth.reset();
  _smoothDepth = std::make_shared<SmoothDepth>(needed);
}

void ViewPainter::ShowThrough(const std::vector<const Material*>& passes, const SmoothTarget& picture,
                              bool withDepth) {
  if (withDepth) {
    if (!_depth || _depth->size() != picture.size()) _depth.emplace(picture.size(), DepthTarget::Use::Copy);
    _depth->Begin();
    picture.ResolveDepth();
  }
  auto source = RenderTexture::Borrow(picture.size());
  source->BindAsTarget();
  picture.ResolveColor();

  for (const Material* const& pass : passes) {
    auto destination = &pass == &passes.back() ? nullptr : RenderTexture::Borrow(picture.size());
    destination ? destination->BindAsTarget() : BindWindowUncleared();
    const Program& program = UsePass(*source, pass);
    if (withDepth) program.Set("_CameraDepthTexture", _depth->texture());
    DrawFullScreen();
    RenderTexture::GiveBack(std::exchange(source, std::move(destination)));
  }
}

}  // namespace engine::gl
