#pragma once

#include "engine/ui/drop_down.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "kits/shop/items/shop_item.h"

namespace Velkor::Orvan::Shop::Example {

/// A test screen that shows how to draw a shop's item elsewhere: type an id, choose a status, press "Render".
class MyShopControllerWrapper final : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::InputField> itemIdField;
  /// With the statuses in their order.
  engine::Ref<engine::ui::DropDown> statusChoice;
  engine::Ref<engine::ui::Toggle> cellViewToggle;
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::TextureImage> rawImage;

  /// An unknown id changes nothing.
  void Render();
  void StopRendering();
  /// A spare button's target, for whoever tries something out.
  void Test() {}

 private:
  void OnWake() override;

  ShopItemPtr _shown;
};

}  // namespace Velkor::Orvan::Shop::Example
