#pragma once

#include "kits/preview/render_object_data.h"
#include "kits/shop/items/shop_item_enums.h"

namespace Velkor::Orvan::Shop {

/// On the root of a stand or a frame that an item is shown in.
class Shop3DItemContainer final : public engine::Component {
 public:
  // Set by the scene.
  /// Where the item's object goes.
  engine::Ref<engine::SceneObject> holder;
};

/// The render of one item in one status.
class ShopSpecificRenderItem final : public Tools::UI::RenderObjectData {
 public:
  using RenderObjectData::RenderObjectData;

  engine::Ref<engine::SceneObject> rootObject() const override {
    return container ? engine::Ref(container->object()) : object3D;
  }

  bool IsMadeOf(const engine::Template& object, const engine::Template& stand) const {
    return Tools::UI::SameTemplate(object3DTemplate, object) &&
           Tools::UI::SameTemplate(containerTemplate, stand);
  }

  ShopItemStatus status = ShopItemStatus::Locked;
  engine::Ref<Shop3DItemContainer> container;
  engine::Template containerTemplate;
};

using ShopRenderPtr = std::shared_ptr<ShopSpecificRenderItem>;

}  // namespace Velkor::Orvan::Shop
