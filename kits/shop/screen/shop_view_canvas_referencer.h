#pragma once

#include "engine/scene/behaviour.h"
#include "kits/shop/screen/shop_widgets.h"

namespace Velkor::Orvan::Shop {

/// On the shop's canvas, which is active exactly while the shop is open. It lends the controller its widgets,
/// and has everything redrawn each time it opens.
class ShopViewCanvasReferencer final : public engine::Behaviour, public ShopWidgets {
 public:
  // Set by the scene.
  /// With the triggers "Open" and "Close". Its closing clip ends by calling `CloseShop`.
  engine::Ref<engine::Animator> animator;

  void OpenShopAnimated();
  void CloseShopAnimated();
  void CloseShop();

 private:
  void OnEnabled() override;
  engine::Task RedrawOnceShopIsReady();
};

}  // namespace Velkor::Orvan::Shop
