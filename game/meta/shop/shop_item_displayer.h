#pragma once

#include "engine/ui/image.h"
#include "game/meta/shop/sub_shop_item.h"

namespace game {

/// Shows one item, as if unlocked, anywhere on a screen, for as long as it is enabled.
class ShopItemDisplayer final : public engine::Component {
 public:
  // Set by the scene.
  ShopItemPtr item;
  engine::Ref<engine::ui::Image> img;
  engine::Ref<engine::ui::TextureImage> rawImg;

  void SetItem(ShopItemPtr newItem);

 private:
  void OnEnabled() override { Show(); }
  void OnDisabled() override { Hide(); }
  void Show();
  void Hide();
};

}  // namespace game
