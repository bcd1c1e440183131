#pragma once

#include "kits/shop/unlock/sub_unlock_random_item_button.h"

namespace Velkor::Orvan::Shop {

/// A random unlock for coins, which costs more with each item of its page that the player has. `_button` is a
/// child that shows only while the player can pay; the price stays in view.
class UnlockRandomCoinItemButton final : public SubUnlockRandomItemButton {
 public:
  static constexpr int kPriceStep = 200;

  // Set by the scene.
  engine::Ref<engine::ui::Label> priceText;

  int Cost() const;
  void UpdateButtonState() override;
  void Onclick() override;

 private:
  bool CanPay() const;
};

}  // namespace Velkor::Orvan::Shop
