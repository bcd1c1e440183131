/*
 * Finds or makes the off-screen renders of shop items, each an object staged under this
 * controller, optionally inside a container. The lookups go by id or by what a render is made of,
 * and a miss falls through to `CreateRendererFor`, which fills in the camera settings and ends in
 * `SubCreateRendererFor`, where the objects are staged and the render is registered. Both lookups
 * read that register. A render that is found goes through `Sized` with the requested size, just
 * like a new one.
 */
#include "kits/shop/render/shop_renderer_controller.h"

namespace Velkor::Orvan::Shop {

ShopRendererController& ShopRendererController::GetOrCreateRenderer(const std::string& id,
                                                                    bool reuseExistingObjects,
                                                                    bool destroyNonrenderedObjects,
                                                                    bool checkIfRawImageIsVisibleOnScreen) {
  bool created = false;
  auto& controller = FindOrCreate<ShopRendererController>(id, &created);
  // The shop's row is the next one after the row its wake-up took, so the count moves on by two.
  if (created) controller.TakeNextRow();
  // Applied on each call, so the flags of the latest caller also reach a controller that already
  // existed.
  controller.SetupRenderer(reuseExistingObjects, destroyNonrenderedObjects, checkIfRawImageIsVisibleOnScreen);
  return controller;
}

// A hit goes by id alone: the templates and settings passed in are not compared, so an id has to
// stand for one combination of them. If "neon_Locked" exists, asking for it with another recipe
// still returns the existing render.
ShopRenderPtr ShopRendererController::GetOrCreateRendererFor(const std::string& id, const Template& recipe,
                                                             const Template& container, Vec2 size,
                                                             bool forceCreate, CameraSettingsPtr settings) {
  const ShopRenderPtr found = forceCreate ? nullptr : GetShopRenderer(id);
  return found ? Sized(found, size) : CreateRendererFor(id, recipe, container, std::move(settings), size);
}

ShopRenderPtr ShopRendererController::GetOrCreateRendererFor(const Template& recipe,
                                                             const Template& container, Vec2 size,
                                                             bool forceCreate, CameraSettingsPtr settings) {
  // Without settings nothing is looked up, because `GetRendererFor` takes null as a match for any
  // camera and could return a render filmed in another way.
  const ShopRenderPtr found =
      forceCreate || !settings ? nullptr : GetRendererFor(recipe, container, settings);
  return found ? Sized(found, size) : CreateRendererFor(recipe, container, std::move(settings), size);
}

ShopRenderPtr ShopRendererController::GetOrCreateRendererFor(const std::string& id, const Template& recipe,
                                                             const Template& container, Vec2 size,
                                                             CameraSettingsPtr settings) {
  return GetOrCreateRendererFor(id, recipe, container, size, !ReuseExistingObjects, std::move(settings));
}

ShopRenderPtr ShopRendererController::GetOrCreateRendererFor(const Template& recipe,
                                                             const Template& container, Vec2 size,
                                                             CameraSettingsPtr settings) {
  return GetOrCreateRendererFor(recipe, container, size, !ReuseExistingObjects, std::move(settings));
}

ShopRenderPtr ShopRendererController::CreateRendererFor(const std::string& id, const Template& recipe,
                                                        const Template& container, CameraSettingsPtr settings,
                                                        Vec2 size) {
  if (!recipe) return nullptr;
  auto renderer = std::make_shared<ShopSpecificRenderItem>(id, *this);
  // The defaults are filled in before staging, as `SubCreateRendererFor` dereferences the settings
  // without a check.
  return Sized(SubCreateRendererFor(std::move(renderer), recipe, container, OrDefault(std::move(settings))),
               size);
}

ShopRenderPtr ShopRendererController::CreateRendererFor(const Template& recipe, const Template& container,
                                                        CameraSettingsPtr settings, Vec2 size) {
  return recipe ? CreateRendererFor(UnusedRandomId(), recipe, container, std::move(settings), size) : nullptr;
}

ShopRenderPtr ShopRendererController::GetShopRenderer(std::string_view id) const {
  return std::dynamic_pointer_cast<ShopSpecificRenderItem>(GetRenderer(id));
}

ShopRenderPtr ShopRendererController::GetRendererFor(const Template& recipe, const Template& container,
                                                     const CameraSettingsPtr& settings) const {
  // The first match wins. Settings are compared by pointer, so two objects with equal values count
  // as different cameras.
  for (const RenderPtr& renderer : GetAllRenderers()) {
    auto own = std::dynamic_pointer_cast<ShopSpecificRenderItem>(renderer);
    if (own && own->IsMadeOf(recipe, container) && (!settings || own->cameraSettings == settings)) return own;
  }
  return nullptr;
}

Tools::UI::RenderPtr ShopRendererController::SubCreateRendererFor(RenderPtr renderer, const Template& recipe,
                                                                  CameraSettingsPtr settings, Vec2 size) {
  // Keeps only the id of the render it is given and puts a shop render in its place, without which
  // the casts in `GetShopRenderer` and `GetRendererFor` would pass it over.
  auto own = std::make_shared<ShopSpecificRenderItem>(renderer->id, *this);
  return Sized(Renderer3DController::SubCreateRendererFor(std::move(own), recipe, std::move(settings), size),
               size);
}

ShopRenderPtr ShopRendererController::SubCreateRendererFor(ShopRenderPtr renderer, const Template& recipe,
                                                           const Template& container,
                                                           CameraSettingsPtr settings) {
  engine::Ref<engine::SceneObject> parent = object();
  engine::Vec3 position = GetPositionToCreateObject();
  // The container is staged first because the object takes the holder as its parent and stands at
  // the holder's position. For the id "neon_Locked" the two are named "neon_Locked Container" and
  // "neon_Locked". Without a container the object goes directly under the controller.
  if (container) {
    renderer->container = Stage(object(), container, renderer->id + " Container", position, *settings)
                              .Require<Shop3DItemContainer>();
    renderer->containerTemplate = container;
    parent = renderer->container->holder;
    position = parent->transform().position();
  }
  renderer->object3D = Stage(*parent, recipe, renderer->id, position, *settings);
  renderer->object3DTemplate = recipe;
  // Moved only here, since both calls to `Stage` read the settings.
  renderer->cameraSettings = std::move(settings);
  renderer->enabled = true;
  // Registered once its fields are filled in, as lookups compare the templates and settings.
  AddRenderer(renderer);
  return renderer;
}

}  // namespace Velkor::Orvan::Shop
