/*
 * Keeps one filmed object in step with its texture and the images that show it. Adding a display
 * enables the render; removing one only asks the controller to look again later. A texture goes
 * back to the pool once the controller finds no registered render that holds it.
 */
#include "kits/preview/render_object_data.h"

#include "foundation/util/easing/value_extension.h"
#include "kits/preview/on_screen.h"
#include "kits/preview/renderer_3d_controller.h"

namespace Velkor::Tools::UI {

using engine::RenderTexture;

RenderObjectData::RenderObjectData(std::string id, Renderer3DController& controller)
    : id(std::move(id)), rendererController(controller) {}

engine::Vec3 RenderObjectData::GetPosition() const {
  return rootObject() ? rootObject()->transform().position() : engine::Vec3(0);
}

bool RenderObjectData::IsReadyToRender(bool checkIfVisibleOnScreen) const {
  if (!enabled || !renderTexture || !rootObject() || !rootObject()->activeInHierarchy()) return false;
  return !checkIfVisibleOnScreen || std::ranges::any_of(displays, [](Display display) {
    return display && kits::IsOnScreen(display->widget());
  });
}

void RenderObjectData::Enable(bool enable) {
  enabled = enable;
  if (const auto root = rootObject()) root->SetActive(enable);
  if (!enable) {
    ReleaseRenderTexture();
    displays.clear();
  }
  // Last, since the controller reads `enabled` to switch its camera on or off.
  if (rendererController) rendererController->OnRendererStatusChange();
}

void RenderObjectData::AddRenderDisplay(Display display) {
  if (!display) return;
  Enable(true);
  // Drops references that have gone null, so the list holds live images, each once.
  std::erase(displays, nullptr);
  if (std::ranges::count(displays, display) == 0) displays.push_back(display);
}

void RenderObjectData::RemoveRenderDisplay(Display display) {
  if (!display || std::erase(displays, display) == 0 || !rendererController) return;
  rendererController->ReleaseIfUnseenNextFrame(shared_from_this());
}

void RenderObjectData::CreateRenderTextureIfNeeded(engine::Vec2 renderTextureSize) {
  const int longest = static_cast<int>(std::max(renderTextureSize.x, renderTextureSize.y));
  const int side = Extensions::ValueExtension::GetClosestPowerOf2(longest);
  // Areas are compared: a 512 square stays when a side of 256 is wanted, as 65,536 is below
  // 262,144.
  if (renderTexture && side * side <= renderTexture->width() * renderTexture->height()) return;

  auto outgrown = std::exchange(renderTexture, RenderTexture::Borrow({side, side}));
  renderTexture->name = id;
  if (!outgrown) return;
  // Only images still showing the outgrown texture are switched; one that shows another or none is
  // left alone.
  for (const Display& display : displays) {
    if (display && display->texture() == outgrown) display->SetTexture(renderTexture);
  }
  ReleaseRenderTexture(std::move(outgrown));
}

void RenderObjectData::ReleaseRenderTexture(std::shared_ptr<RenderTexture> texture) {
  // Its own texture is detached first, or `IsInUse` would find this very render holding it.
  if (!texture) texture = std::exchange(renderTexture, nullptr);
  if (!texture || (rendererController && rendererController->IsInUse(*texture))) return;
  RenderTexture::GiveBack(std::move(texture));
}

}  // namespace Velkor::Tools::UI
