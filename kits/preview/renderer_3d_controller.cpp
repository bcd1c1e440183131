/*
 * Films 3D objects off screen with one camera, each into the texture that its UI images show.
 * `StartRendering` finds or stages an object, registers it in `_activeRenderers` and ties the
 * image to it; `OnAfterFrame` then films a share of the registered renders at a time.
 * `StopRendering` unties the image, and a delayed check lets the object go if no image shows it.
 * Free ids, places on the stage, texture use and turns for filming are all worked out from the
 * registry, so the order of changes to it matters.
 */
#include "kits/preview/renderer_3d_controller.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Velkor::Tools::UI {
namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr int kRandomIds = 999999;
constexpr float kNearestCameraPlane = -10;

// Counts the controllers per engine, so that each gets a row of its own on the stage.
struct Rows {
  int currentRenderersCount = 0;
};

void Show(const RenderPtr& renderer, engine::ui::TextureImage& image) {
  if (!renderer) return;
  renderer->AddRenderDisplay(image);
  image.SetTexture(renderer->renderTexture);
}

}  // namespace

Renderer3DController& Renderer3DController::GetOrCreate3DRenderer(const std::string& id,
                                                                  bool reuseExistingObjects,
                                                                  bool destroyNonrenderedObjects,
                                                                  bool checkIfRawImageIsVisibleOnScreen) {
  auto& controller = FindOrCreate<Renderer3DController>(id);
  // Applied to a controller that already existed too, so the last caller's choices hold for
  // everyone using that id.
  controller.SetupRenderer(reuseExistingObjects, destroyNonrenderedObjects, checkIfRawImageIsVisibleOnScreen);
  return controller;
}

int Renderer3DController::rendererLayer() {
  const int layer = engine::Layers::Named(kLayerName);
  return layer >= 0 ? layer : engine::kLayerCount - 1;
}

void Renderer3DController::OnWake() {
  engine::Scenes::KeepAcrossLoads(object());
  TakeNextRow();
  // Clears children that came with the object; the camera and the staged objects are added under
  // it later.
  for (const auto& child : object().Children()) child->Destroy();
}

void Renderer3DController::TakeNextRow() {
  _rendererIndex = ++engine::PerEngine<Rows>().currentRenderersCount;
}

void Renderer3DController::SetupRenderer(bool reuse, bool destroy, bool check) {
  ReuseExistingObjects = reuse;
  DestroyNonrenderedObjects = destroy;
  CheckIfRawImageIsVisibleOnScreen = check;
}

engine::Camera& Renderer3DController::renderCamera() {
  if (_renderCamera) return *_renderCamera;
  const auto build = [this](SceneObject& root) {
    _renderCamera = root.Add<engine::Camera>();
    // The camera sees this layer alone, which is why `Stage` moves its objects there.
    _renderCamera->cullingMask = engine::MaskOf(rendererLayer());
    _renderCamera->target = _defaultTexture;
  };
  object().Instantiate({object().name() + " - Renderer Camera", build});
  return *_renderCamera;
}

void Renderer3DController::StartRendering(const std::string& id, const Template& recipe, Vec2 size,
                                          TextureImage& image, bool forceCreate, CameraSettingsPtr settings) {
  Show(GetOrCreateRendererFor(id, recipe, size, forceCreate, std::move(settings)), image);
}

void Renderer3DController::StartRendering(const Template& recipe, Vec2 size, TextureImage& image,
                                          bool forceCreate, CameraSettingsPtr settings) {
  StartRenderingWithID(recipe, size, image, forceCreate, std::move(settings));
}

std::string Renderer3DController::StartRenderingWithID(const Template& recipe, Vec2 size, TextureImage& image,
                                                       bool forceCreate, CameraSettingsPtr settings) {
  const RenderPtr renderer = GetOrCreateRendererFor(recipe, size, forceCreate, std::move(settings));
  Show(renderer, image);
  return renderer ? renderer->id : std::string();
}

void Renderer3DController::StartRendering(std::string_view id, TextureImage& image) {
  Show(GetRenderer(id), image);
}

void Renderer3DController::StartRendering(const RenderPtr& renderer, TextureImage& image) {
  if (!renderer) return;
  const RenderPtr registered = GetRenderer(renderer->id);
  // A render from outside takes over an id only when it stands for a different object; the old one
  // is disabled first, which hides its object. With the same object, the registered render is kept
  // and is the one shown.
  if (!registered || registered->rootObject() != renderer->rootObject()) {
    if (registered) registered->Disable();
    AddRenderer(renderer);
  }
  StartRendering(renderer->id, image);
}

void Renderer3DController::StopRendering(std::string_view id, TextureImage& image) {
  StopRendering(GetRenderer(id), image);
}

void Renderer3DController::StopRendering(const RenderPtr& renderer, TextureImage& image) {
  if (!renderer) return;
  image.SetTexture(nullptr);
  renderer->RemoveRenderDisplay(image);
}

RenderPtr Renderer3DController::GetOrCreateRendererFor(const std::string& id, const Template& recipe,
                                                       Vec2 size, bool forceCreate,
                                                       CameraSettingsPtr settings) {
  // A render found by id keeps its own template and settings; those passed in are ignored. With
  // `forceCreate`, an id that is already registered makes `SubCreateRendererFor` throw.
  const RenderPtr found = forceCreate ? nullptr : GetRenderer(id);
  return Sized(found ? found : CreateRendererFor(id, recipe, std::move(settings), size), size);
}

RenderPtr Renderer3DController::GetOrCreateRendererFor(const Template& recipe, Vec2 size, bool forceCreate,
                                                       CameraSettingsPtr settings) {
  // Without settings nothing is reused, since `GetRendererFor` would take null to mean any framing
  // and could return an object framed by someone else's.
  const RenderPtr found = forceCreate || !settings ? nullptr : GetRendererFor(recipe, settings);
  return Sized(found ? found : CreateRendererFor(recipe, std::move(settings), size), size);
}

RenderPtr Renderer3DController::GetOrCreateRendererFor(const std::string& id, const Template& recipe,
                                                       Vec2 size, CameraSettingsPtr settings) {
  return GetOrCreateRendererFor(id, recipe, size, !ReuseExistingObjects, std::move(settings));
}

RenderPtr Renderer3DController::GetOrCreateRendererFor(const Template& recipe, Vec2 size,
                                                       CameraSettingsPtr settings) {
  return GetOrCreateRendererFor(recipe, size, !ReuseExistingObjects, std::move(settings));
}

RenderPtr Renderer3DController::CreateRendererFor(const std::string& id, const Template& recipe,
                                                  CameraSettingsPtr settings, Vec2 size) {
  return SubCreateRendererFor(std::make_shared<RenderObjectData>(id, *this), recipe,
                              OrDefault(std::move(settings)), size);
}

RenderPtr Renderer3DController::CreateRendererFor(const Template& recipe, CameraSettingsPtr settings,
                                                  Vec2 size) {
  return recipe ? CreateRendererFor(UnusedRandomId(), recipe, std::move(settings), size) : nullptr;
}

RenderPtr Renderer3DController::SubCreateRendererFor(RenderPtr renderer, const Template& recipe,
                                                     CameraSettingsPtr settings, Vec2 /*size*/) {
  if (!recipe) return nullptr;
  if (GetRenderer(renderer->id)) {
    throw std::invalid_argument(
        fmt::format("A render with the id \"{}\" is already registered", renderer->id));
  }
  // Placed before it is registered, so its own position has no part in finding a free spot. The
  // settings are read here and moved only afterwards.
  renderer->object3D = Stage(object(), recipe, renderer->id, GetPositionToCreateObject(), *settings);
  renderer->object3DTemplate = recipe;
  renderer->cameraSettings = std::move(settings);
  renderer->enabled = true;
  AddRenderer(renderer);
  return renderer;
}

SceneObject& Renderer3DController::Stage(SceneObject& parent, const Template& recipe, std::string name,
                                         Vec3 position, const CameraSettings& settings) {
  SceneObject& staged = parent.Instantiate(recipe, position, engine::FromEuler(settings.Item3DRotation));
  staged.SetName(std::move(name));
  SetLayerToAll(staged, rendererLayer());
  return staged;
}

CameraSettingsPtr Renderer3DController::OrDefault(CameraSettingsPtr settings) {
  return settings ? std::move(settings) : std::make_shared<CameraSettings>();
}

std::string Renderer3DController::UnusedRandomId() const {
  // Draws until an id is free, which relies on the registry holding far fewer renders than there
  // are ids.
  while (true) {
    std::string id = std::to_string(engine::Random::Range(0, kRandomIds));
    if (!GetRenderer(id)) return id;
  }
}

// Puts the object one step right of the rightmost registered one: with objects at x 20 and 50, and
// a starting offset below 50, it lands at 50 + `OFFSET_X_ON_PAGE`. Gaps further left are not
// refilled. The controller's row sets y, which keeps its objects apart from those of other
// controllers.
Vec3 Renderer3DController::GetPositionToCreateObject() const {
  float rightmost = STARTING_OFFSET_3D_OBJECTS;
  for (const RenderPtr& renderer : _activeRenderers)
    rightmost = std::max(rightmost, renderer->GetPosition().x);
  const engine::Camera* main = engine::Camera::Main();
  // The lower of the two: a main camera at z -25 gives -25, while one at -3, or none at all, gives
  // -10.
  const float cameraPlane = std::min(main ? main->transform().position().z : 0, kNearestCameraPlane);
  return {rightmost + OFFSET_X_ON_PAGE,
          STARTING_OFFSET_3D_OBJECTS + static_cast<float>(_rendererIndex) * OFFSET_Y_BETWEEN_STATUSES,
          cameraPlane - STARTING_OFFSET_3D_OBJECTS};
}

RenderPtr Renderer3DController::GetRenderer(std::string_view id) const {
  const auto found = std::ranges::find(_activeRenderers, id, &RenderObjectData::id);
  return found == _activeRenderers.end() ? nullptr : *found;
}

RenderPtr Renderer3DController::GetRendererFor(const Template& recipe,
                                               const CameraSettingsPtr& settings) const {
  for (const RenderPtr& renderer : _activeRenderers) {
    // Settings match by identity, not by value: two equal sets held by different pointers count as
    // different framings.
    const bool framedAlike = !settings || renderer->cameraSettings == settings;
    if (recipe && framedAlike && SameTemplate(renderer->object3DTemplate, recipe)) return renderer;
  }
  return nullptr;
}

std::vector<RenderPtr> Renderer3DController::GetActiveRenderers() const {
  std::vector<RenderPtr> active;
  for (const RenderPtr& renderer : _activeRenderers) {
    if (renderer->IsReadyToRender(CheckIfRawImageIsVisibleOnScreen)) active.push_back(renderer);
  }
  return active;
}

void Renderer3DController::AddRenderer(const RenderPtr& renderer) {
  renderer->rendererController = this;
  renderer->registeredIn = engine::Time::frame();
  // A render with the same id is replaced in its slot, and the old one gives up its texture only
  // once out of the registry, so that `IsInUse` no longer counts it. Its object is neither hidden
  // nor destroyed here.
  const auto place = std::ranges::find(_activeRenderers, renderer->id, &RenderObjectData::id);
  if (place == _activeRenderers.end()) {
    _activeRenderers.push_back(renderer);
  } else if (*place != renderer) {
    std::exchange(*place, renderer)->ReleaseRenderTexture();
  }
}

void Renderer3DController::RemoveRenderer(std::string_view id) {
  const RenderPtr removed = GetRenderer(id);
  // An unknown id gives null, which matches nothing in the registry, so it isn't dereferenced.
  if (std::erase(_activeRenderers, removed) > 0) removed->ReleaseRenderTexture();
}

// The registry is emptied first, so `IsInUse` doesn't hold textures back for renders that are
// going as well.
void Renderer3DController::ClearAll() { Drop(std::exchange(_activeRenderers, {})); }

void Renderer3DController::DestroyUnseen() {
  // All are judged before any is erased: `IsShown` searches the registry for renders that share
  // the object, and erasing in the same pass would have it read a list in mid-change.
  std::vector<RenderPtr> unseen;
  std::ranges::copy_if(_activeRenderers, std::back_inserter(unseen),
                       [this](const RenderPtr& renderer) { return !IsShown(renderer); });
  if (unseen.empty()) return;
  std::erase_if(_activeRenderers,
                [&](const RenderPtr& renderer) { return std::ranges::count(unseen, renderer); });
  Drop(unseen);
  OnRendererStatusChange();
}

void Renderer3DController::Drop(const std::vector<RenderPtr>& renderers) {
  for (const RenderPtr& renderer : renderers) {
    if (const auto root = renderer->rootObject()) {
      // Hidden too, or it would be filmed beside the object that takes its place in this frame.
      root->SetActive(false);
      root->Destroy();
    }
    renderer->ReleaseRenderTexture();
  }
}

void Renderer3DController::EnableRenderer(std::string_view id, bool enable) {
  // Only the flag changes: unlike `Enable`, this keeps the texture, the displays and the object's
  // visibility, and doesn't switch the camera.
  if (const RenderPtr renderer = GetRenderer(id)) renderer->enabled = enable;
}

void Renderer3DController::OnRendererStatusChange() {
  renderCamera().object().SetActive(std::ranges::any_of(_activeRenderers, &RenderObjectData::enabled));
}

bool Renderer3DController::IsInUse(const engine::RenderTexture& texture) const {
  return std::ranges::any_of(
      _activeRenderers, [&](const RenderPtr& renderer) { return renderer->renderTexture.get() == &texture; });
}

void Renderer3DController::ReleaseIfUnseenNextFrame(const RenderPtr& renderer) {
  CallAfter(0, engine::Callback(this, &Renderer3DController::ReleaseIfUnseen, renderer));
}

bool Renderer3DController::IsShown(const RenderPtr& renderer) const {
  const auto shows = [](const RenderPtr& each) {
    return std::ranges::any_of(each->displays,
                               [](RenderObjectData::Display display) { return display != nullptr; });
  };
  // An object counts as shown when any registered render of it has a live display. Renders without
  // an object are never matched to each other.
  const engine::Ref<SceneObject> root = renderer->rootObject();
  return shows(renderer) || std::ranges::any_of(_activeRenderers, [&](const RenderPtr& other) {
           return root && other->rootObject() == root && shows(other);
         });
}

void Renderer3DController::ReleaseIfUnseen(const RenderPtr& renderer) {
  if (IsShown(renderer)) return;
  const engine::Ref<SceneObject> root = renderer->rootObject();
  // Gathered into a list first because the loop below can erase from the registry.
  std::vector<RenderPtr> sharing{renderer};
  for (const RenderPtr& other : _activeRenderers) {
    if (other != renderer && root && other->rootObject() == root) sharing.push_back(other);
  }
  for (const RenderPtr& each : sharing) {
    // With a texture shared by two, the first to be disabled leaves it, as the second still holds
    // it in the registry; the second returns it to the pool.
    each->Disable();
    if (DestroyNonrenderedObjects) std::erase(_activeRenderers, each);
  }
  if (DestroyNonrenderedObjects && root) root->Destroy();
}

void Renderer3DController::OnAfterFrame() {
  if (!ready || _activeRenderers.empty() || !renderCamera().object().active()) return;
  // At least 1, or the remainder would divide by zero.
  const int stride = std::max(1, nbDispatch);
  const std::uint64_t now = engine::Time::frame();
  // With a stride of 3 and 7 renders, successive frames film slots 0, 3, 6, then 1, 4, then 2, 5.
  // A render that isn't ready on its turn waits for the next round.
  for (std::size_t i = _currentDispatchFrame % stride; i < _activeRenderers.size(); i += stride) {
    const RenderPtr& renderer = _activeRenderers[i];
    if (renderer->registeredIn != now && renderer->IsReadyToRender(CheckIfRawImageIsVisibleOnScreen))
      ForceRender(renderer);
  }
  _currentDispatchFrame = (_currentDispatchFrame + 1) % stride;
}

void Renderer3DController::ForceRender(const RenderPtr& renderer) {
  if (!renderer || !renderer->cameraSettings || !renderer->renderTexture || !renderer->rootObject()) return;
  engine::Camera& camera = renderCamera();
  // Back onto the object first, since `SetupCamera` adds its offset to wherever the camera stands.
  camera.transform().SetPosition(renderer->GetPosition());
  renderer->cameraSettings->SetupCamera(camera);
  renderer->rootObject()->transform().SetRotation(
      engine::FromEuler(renderer->cameraSettings->Item3DRotation));
  camera.target = renderer->renderTexture;
  camera.Render();
  // So that the camera doesn't stay aimed at a texture that may go back to the pool.
  camera.target = _defaultTexture;
}

}  // namespace Velkor::Tools::UI
