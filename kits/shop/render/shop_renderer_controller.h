/*
 * Extends the base renderer with renders made of two templates, an item's object and an optional
 * container. The base's overloads are brought in by using declarations, since those declared here
 * would otherwise hide them. The calls that get or create a render end in the protected
 * `SubCreateRendererFor` when nothing fits, and the result stays registered for later lookups.
 */
#pragma once

#include "kits/preview/renderer_3d_controller.h"
#include "kits/shop/render/shop_specific_render_item.h"

namespace Velkor::Orvan::Shop {

/// The off-screen renderer of the shop's items, which may stand in a container. A container alone makes no
/// render, and a new render takes the place of one with its id.
class ShopRendererController : public Tools::UI::Renderer3DController {
 public:
  using CameraSettingsPtr = Tools::UI::CameraSettingsPtr;
  using RenderPtr = Tools::UI::RenderPtr;
  using Renderer3DController::CreateRendererFor;
  using Renderer3DController::GetOrCreateRendererFor;
  using Renderer3DController::GetRendererFor;

  static ShopRendererController& GetOrCreateRenderer(const std::string& id, bool reuseExistingObjects,
                                                     bool destroyNonrenderedObjects,
                                                     bool checkIfRawImageIsVisibleOnScreen);

  // `forceCreate` skips the lookup by id.
  virtual ShopRenderPtr GetOrCreateRendererFor(const std::string& id, const Template& recipe,
                                               const Template& container, Vec2 size, bool forceCreate,
                                               CameraSettingsPtr settings);
  // Looks for the same templates and the same settings object instead of an id. A new render gets
  // a random id that is not in use.
  virtual ShopRenderPtr GetOrCreateRendererFor(const Template& recipe, const Template& container, Vec2 size,
                                               bool forceCreate, CameraSettingsPtr settings);
  // Creates without a lookup unless `ReuseExistingObjects` is set.
  ShopRenderPtr GetOrCreateRendererFor(const std::string& id, const Template& recipe,
                                       const Template& container, Vec2 size, CameraSettingsPtr settings);
  ShopRenderPtr GetOrCreateRendererFor(const Template& recipe, const Template& container, Vec2 size,
                                       CameraSettingsPtr settings);
  // Null without a recipe. Null settings are replaced by default ones.
  ShopRenderPtr CreateRendererFor(const std::string& id, const Template& recipe, const Template& container,
                                  CameraSettingsPtr settings, Vec2 size);
  ShopRenderPtr CreateRendererFor(const Template& recipe, const Template& container,
                                  CameraSettingsPtr settings, Vec2 size);

  /// Null too when the render of that id is not a shop's.
  ShopRenderPtr GetShopRenderer(std::string_view id) const;
  /// Null settings match any.
  ShopRenderPtr GetRendererFor(const Template& recipe, const Template& container,
                               const CameraSettingsPtr& settings) const;

 protected:
  RenderPtr SubCreateRendererFor(RenderPtr renderer, const Template& recipe, CameraSettingsPtr settings,
                                 Vec2 size) override;
  // Stages and registers the render. The settings must not be null, which `CreateRendererFor` sees
  // to.
  virtual ShopRenderPtr SubCreateRendererFor(ShopRenderPtr renderer, const Template& recipe,
                                             const Template& container, CameraSettingsPtr settings);
};

}  // namespace Velkor::Orvan::Shop
