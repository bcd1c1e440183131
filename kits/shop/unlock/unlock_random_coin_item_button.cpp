/*
 * Prices a random unlock by the items already owned on its page, and takes the coins before the
 * walk starts.
 */
#include "kits/shop/unlock/unlock_random_coin_item_button.h"

#include "kits/game_link.h"
#include "kits/shop/shop_controller.h"

namespace Velkor::Orvan::Shop {

using kits::GameLink;

int UnlockRandomCoinItemButton::Cost() const {
  const int page = OwnPage();
  const auto owned = std::ranges::count_if(ShopController::Instance().items, [page](const ShopItemPtr& item) {
    return item->pageIndex == page && InActiveCategory(*item) && item->IsUnlocked();
  });
  // The first page begins with its free item, which stands in for the first step.
  return kPriceStep * (static_cast<int>(owned) + (page == 0 ? 0 : 1));
}

bool UnlockRandomCoinItemButton::CanPay() const {
  // Without a wallet the player counts as having no coins.
  return (GameLink::wallet() ? GameLink::wallet()->GetCurrentCoins() : 0) >= Cost();
}

void UnlockRandomCoinItemButton::UpdateButtonState() {
  if (priceText) priceText->SetText(std::to_string(Cost()));
  _button->SetInteractable(!walking());
  _button->object().SetActive(CanPay() && !walking());
  object().SetActive(!GetUnlockableItems().empty());
}

void UnlockRandomCoinItemButton::Onclick() {
  if (walking() || !CanPay()) return;
  if (!GetUnlockableItems().empty()) {
    // Paid before the unlock, because the won item raises Cost() by a step.
    if (kits::CoinWallet* wallet = GameLink::wallet()) wallet->AddCoins(-Cost());
    SubUnlockRandomItemButton::Onclick();
  }
  UpdateButtonState();
}

}  // namespace Velkor::Orvan::Shop
