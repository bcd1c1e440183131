#pragma once

#include <string>
#include <vector>

#include "engine/console/command.h"
#include "kits/shop/items/shop_item_enums.h"

// Each of these does nothing in a scene without a shop.
namespace game {

class ShopSetItemConsoleCommand final : public engine::console::Command {
 public:
  ShopSetItemConsoleCommand();
  /// An item that is unlocked here gets its badge.
  void Execute() override;

  /// Of every category, not only the skins.
  std::vector<std::string> GetSkinsIds() const;

  std::string itemId;
  Velkor::Orvan::Shop::ShopItemStatus status = Velkor::Orvan::Shop::ShopItemStatus::Unlocked;
};

class ShopUnlockAllItemsConsoleCommand final : public engine::console::Command {
 public:
  ShopUnlockAllItemsConsoleCommand();
  void Execute() override;

  bool markItemsAsNew = false;
};

/// Selects each category's default, and locks all but the first item of the list.
class ShopLockAllItemsConsoleCommand final : public engine::console::Command {
 public:
  ShopLockAllItemsConsoleCommand() : Command("Shop/Lock All") {}
  void Execute() override;
};

}  // namespace game
