#include "content/ui/world_cover.h"

#include "engine/ui/canvas.h"

namespace content {

using engine::Camera;

void WorldCover::OnAfterFrame() {
  object().Require<engine::ui::CanvasGroup>().alpha() < 1 ? Uncover() : Cover();
}

void WorldCover::Cover() {
  // A camera that sees nothing is covered already, by this screen or by another.
  Camera* camera = Camera::Main();
  if (!camera || camera->cullingMask == 0) return;
  _blinded = camera;
  _itsMask = std::exchange(camera->cullingMask, 0);
  _itsClear = std::exchange(camera->clear, Camera::Clear::SolidColor);
}

void WorldCover::Uncover() {
  if (const auto camera = std::exchange(_blinded, nullptr)) {
    camera->cullingMask = _itsMask;
    camera->clear = _itsClear;
  }
}

}  // namespace content
