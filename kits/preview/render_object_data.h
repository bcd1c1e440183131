#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "kits/preview/camera_settings.h"

namespace Velkor::Tools::UI {

class Renderer3DController;

/// One object that is filmed off screen: its texture, and the images that show it. Its controller's registry
/// owns it. Several may share one object, and one texture.
class RenderObjectData : public std::enable_shared_from_this<RenderObjectData> {
 public:
  using Display = engine::Ref<engine::ui::TextureImage>;

  RenderObjectData(std::string id, Renderer3DController& controller);
  virtual ~RenderObjectData() = default;

  /// What is moved, shown and hidden.
  virtual engine::Ref<engine::SceneObject> rootObject() const { return object3D; }
  engine::Vec3 GetPosition() const;
  bool IsReadyToRender(bool checkIfVisibleOnScreen) const;

  /// Shows or hides the object. Disabling also gives up the texture and forgets the displays.
  void Enable(bool enable);
  void Disable() { Enable(false); }

  /// Enables the render.
  void AddRenderDisplay(Display display);
  /// The object is let go a frame later if nothing shows it by then, so it can move from image to image.
  void RemoveRenderDisplay(Display display);

  /// Makes the texture a square power of two that covers that size. It never shrinks.
  void CreateRenderTextureIfNeeded(engine::Vec2 renderTextureSize);
  /// Gives up `texture`, or with none its own. The pool gets it once no other render has it.
  void ReleaseRenderTexture(std::shared_ptr<engine::RenderTexture> texture = nullptr);

  std::string id;
  bool enabled = false;
  CameraSettingsPtr cameraSettings;
  engine::Ref<engine::SceneObject> object3D;
  engine::Template object3DTemplate;
  engine::Ref<Renderer3DController> rendererController;
  std::shared_ptr<engine::RenderTexture> renderTexture;
  std::vector<Display> displays;
  /// The frame in which its controller took it. It is first filmed in the frame after: the one that builds a
  /// screen's figures is the busiest of its opening, and the screen shows nothing for a texture that is yet
  /// to be filmed.
  std::uint64_t registeredIn = 0;
};

using RenderPtr = std::shared_ptr<RenderObjectData>;

/// Templates are known by their names; two missing ones are the same.
inline bool SameTemplate(const engine::Template& a, const engine::Template& b) {
  return a && b ? a.name == b.name : !a && !b;
}

}  // namespace Velkor::Tools::UI
