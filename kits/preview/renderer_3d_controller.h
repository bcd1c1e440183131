#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"
#include "kits/preview/render_object_data.h"

namespace Velkor::Tools::UI {

/// Films 3D objects into textures for images on the 2D screens. The objects stand far from the playing field,
/// on a layer that only its own camera looks at. On waking it has its object kept across scene loads, and
/// destroys that object's children.
///
/// Sizes are those of the image that will show the texture. With no template nothing is made, and the answer
/// is null.
class Renderer3DController : public engine::Behaviour {
 public:
  using Template = engine::Template;
  using Vec2 = engine::Vec2;
  using TextureImage = engine::ui::TextureImage;

  static constexpr float STARTING_OFFSET_3D_OBJECTS = 200;
  static constexpr float OFFSET_X_ON_PAGE = 50;
  static constexpr float OFFSET_Y_BETWEEN_STATUSES = 50;
  static constexpr std::string_view kLayerName = "Renderer3D";

  /// The active controller on an object of that name, or a new one; either way with these flags.
  static Renderer3DController& GetOrCreate3DRenderer(const std::string& id, bool reuseExistingObjects,
                                                     bool destroyNonrenderedObjects,
                                                     bool checkIfRawImageIsVisibleOnScreen);
  static void SetLayerToAll(engine::SceneObject& object, int layer) { object.SetLayerOfTree(layer); }
  /// The layer of that name; the last one in a scene that has not named it.
  static int rendererLayer();

  // Set by the scene.
  /// Each object is filmed once in this many frames.
  int nbDispatch = 1;
  bool ready = true;
  /// What the forms with no `forceCreate` do.
  bool ReuseExistingObjects = true;
  /// Otherwise an object that nothing shows is hidden, and kept for the next time.
  bool DestroyNonrenderedObjects = false;
  bool CheckIfRawImageIsVisibleOnScreen = false;

  void SetupRenderer(bool reuse, bool destroy, bool check);
  /// The row that its objects stand in; no two controllers share one.
  int rendererIndex() const { return _rendererIndex; }
  engine::Camera& renderCamera();

  void StartRendering(const std::string& id, const Template& recipe, Vec2 size, TextureImage& image,
                      bool forceCreate, CameraSettingsPtr settings);
  void StartRendering(const Template& recipe, Vec2 size, TextureImage& image, bool forceCreate,
                      CameraSettingsPtr settings);
  /// The same; answers the render's id, which is empty when there is none.
  std::string StartRenderingWithID(const Template& recipe, Vec2 size, TextureImage& image, bool forceCreate,
                                   CameraSettingsPtr settings);
  void StartRendering(std::string_view id, TextureImage& image);
  /// Takes the place of a render with the same id and another object.
  void StartRendering(const RenderPtr& renderer, TextureImage& image);
  void StopRendering(std::string_view id, TextureImage& image);
  void StopRendering(const RenderPtr& renderer, TextureImage& image);

  /// A render that is found keeps its own template and settings. Forcing a second one under an id throws.
  virtual RenderPtr GetOrCreateRendererFor(const std::string& id, const Template& recipe, Vec2 size,
                                           bool forceCreate, CameraSettingsPtr settings);
  /// Reuses only a render of the same template and the very same settings, so never with none.
  virtual RenderPtr GetOrCreateRendererFor(const Template& recipe, Vec2 size, bool forceCreate,
                                           CameraSettingsPtr settings);
  RenderPtr GetOrCreateRendererFor(const std::string& id, const Template& recipe, Vec2 size,
                                   CameraSettingsPtr settings);
  RenderPtr GetOrCreateRendererFor(const Template& recipe, Vec2 size, CameraSettingsPtr settings);
  RenderPtr CreateRendererFor(const std::string& id, const Template& recipe, CameraSettingsPtr settings,
                              Vec2 size);
  RenderPtr CreateRendererFor(const Template& recipe, CameraSettingsPtr settings, Vec2 size);

  RenderPtr GetRenderer(std::string_view id) const;
  /// Null settings match any.
  RenderPtr GetRendererFor(const Template& recipe, const CameraSettingsPtr& settings) const;
  /// In the order they were registered.
  const std::vector<RenderPtr>& GetAllRenderers() const { return _activeRenderers; }
  /// Those that are ready to be filmed.
  std::vector<RenderPtr> GetActiveRenderers() const;

  /// Replaces a render of the same id.
  void AddRenderer(const RenderPtr& renderer);
  void RemoveRenderer(std::string_view id);
  /// Destroys the objects too.
  void ClearAll();
  /// Destroys each object that no image shows, with its renders, and gives their textures back: what a
  /// closed screen would otherwise keep for the rest of the run. They are built again when next shown.
  void DestroyUnseen();
  /// These write the render's flag and nothing else.
  void EnableRenderer(std::string_view id, bool enable);
  void DisableRenderer(std::string_view id) { EnableRenderer(id, false); }

  void ForceRender(const RenderPtr& renderer);
  engine::Vec3 GetPositionToCreateObject() const;
  /// The camera is active for as long as any render is enabled.
  void OnRendererStatusChange();

 protected:
  /// Says in `created` whether the controller is a new one.
  template <class Controller>
  static Controller& FindOrCreate(const std::string& id, bool* created = nullptr) {
    if (created) *created = false;
    for (const auto& controller : engine::Scenes::FindAll<Controller>()) {
      if (controller->object().name() == id) return *controller;
    }
    if (created) *created = true;
    return engine::Scenes::KeptRoot().AddChild(id).Add<Controller>();
  }
  /// Moves the controller to a row of its own past every row taken so far, its wake-up's included.
  void TakeNextRow();

  static CameraSettingsPtr OrDefault(CameraSettingsPtr settings);
  template <class Render>
  static Render Sized(Render renderer, Vec2 size) {
    if (renderer) renderer->CreateRenderTextureIfNeeded(size);
    return renderer;
  }

  /// Builds the render's object and registers it.
  virtual RenderPtr SubCreateRendererFor(RenderPtr renderer, const Template& recipe,
                                         CameraSettingsPtr settings, Vec2 size);
  /// Builds `recipe` on the renderer layer, turned as `settings` say.
  static engine::SceneObject& Stage(engine::SceneObject& parent, const Template& recipe, std::string name,
                                    engine::Vec3 position, const CameraSettings& settings);
  std::string UnusedRandomId() const;

  void OnWake() override;
  void OnDestroyed() override { ClearAll(); }

 private:
  friend class RenderObjectData;

  void OnAfterFrame() override;

  bool IsInUse(const engine::RenderTexture& texture) const;
  /// Whether an image shows the render or another on its object.
  bool IsShown(const RenderPtr& renderer) const;
  /// Hides and destroys their objects, and gives back their textures; the renders are no longer registered.
  void Drop(const std::vector<RenderPtr>& renderers);
  void ReleaseIfUnseenNextFrame(const RenderPtr& renderer);
  void ReleaseIfUnseen(const RenderPtr& renderer);

  std::vector<RenderPtr> _activeRenderers;
  engine::Ref<engine::Camera> _renderCamera;
  /// A camera with no target would draw to the window.
  std::shared_ptr<engine::RenderTexture> _defaultTexture =
      std::make_shared<engine::RenderTexture>(engine::IVec2(1));
  int _currentDispatchFrame = 0;
  int _rendererIndex = -1;
};

}  // namespace Velkor::Tools::UI
