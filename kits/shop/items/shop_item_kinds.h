#pragma once

#include <map>

#include "engine/animation/animator_graph.h"
#include "kits/shop/items/generic_shop_item.h"
#include "kits/shop/render/shop_specific_render_item.h"

namespace Velkor::Orvan::Shop {

/// How an item's flat picture is animated.
struct PictureAnimation {
  /// For the large view and for the cell; both are optional, and both answer to the cell's triggers.
  engine::SharedAnimatorGraph selectedAnimatorController;
  engine::SharedAnimatorGraph cellAnimatorController;
  engine::AnimatorId cellUnlockedTrigger = "Unlocked";
  engine::AnimatorId cellUnlockingTrigger = "Unlocking";
  engine::AnimatorId cellLockedTrigger = "Locked";
};

/// An item that is only a picture.
class ShopItem2D : public GenericShopItem {
 public:
  using GenericShopItem::GenericShopItem;
};

class ShopItem2DAnimated : public ShopItem2D, public PictureAnimation {
 public:
  using ShopItem2D::ShopItem2D;
};

/// An item with an object, which is filmed off screen.
class ShopItem3D : public GenericShopItem {
 public:
  ShopItem3D() = default;
  ShopItem3D(std::string id, std::string itemName, engine::Template objectTemplate, engine::Vec3 offset)
      : GenericShopItem(std::move(id), std::move(itemName), nullptr),
        objectTemplate(std::move(objectTemplate)) {
    cameraSettings->offset = offset;
  }

  // Set by the item table.
  engine::Template objectTemplate;
  bool useLockedTemplate = false;
  engine::Template lockedTemplate;
  bool useSelectedTemplate = false;
  engine::Template selectedTemplate;
  Tools::UI::CameraSettingsPtr cameraSettings = std::make_shared<Tools::UI::CameraSettings>();
  /// Optional; each has a `Shop3DItemContainer` on its root.
  engine::Template selected3DItemContainer;
  engine::Template unlocked3DItemContainer;
  engine::Template locked3DItemContainer;

  /// Those made since the screen was last built.
  std::map<ShopItemStatus, ShopRenderPtr> renderers;
};

class ShopItem3DAnimated : public ShopItem3D, public PictureAnimation {
 public:
  ShopItem3DAnimated() = default;
  ShopItem3DAnimated(std::string id, std::string itemName, SpritePtr picture, engine::Template objectTemplate,
                     engine::Vec3 offset)
      : ShopItem3D(std::move(id), std::move(itemName), std::move(objectTemplate), offset) {
    previewImage = std::move(picture);
  }

  // Set by the item table.
  bool animate3DObject = true;
  engine::AnimatorId object3DUnlockedTrigger = "Unlocked";
  engine::AnimatorId object3DUnlockingTrigger = "Unlocking";
  engine::AnimatorId object3DLockedTrigger = "Locked";
};

}  // namespace Velkor::Orvan::Shop
