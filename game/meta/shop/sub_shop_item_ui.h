#pragma once

#include "game/meta/shop/sub_shop_item.h"
#include "kits/shop/screen/shop_item_ui.h"

namespace game {

/// The game's cell: a locked item is dimmed, and the selected one strikes a pose of its own.
class SubShopItemUI final : public Velkor::Orvan::Shop::ShopItemUI {
 public:
  // Set by the scene.
  engine::Color unlocked3DColor = engine::kWhite;
  engine::Color locked3DColor{0.33f, 0.33f, 0.33f, 1};
  engine::AnimatorId selected3DAnimatorTrigger = "Selected";

  SubShopItemPtr GetSubShopItem() const { return AsSubShopItem(item()); }
  void UpdateUI() override;

 private:
  void Trigger3DState(engine::Animator& animator3D, ShopItemStatus status) override;
};

}  // namespace game
