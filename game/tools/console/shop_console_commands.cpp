/*
 * Console commands that lock, unlock and select the items of the shop. The constructors describe
 * the editable fields to the reflection registry, and Execute reads those fields when the command
 * runs. The two commands for the whole shop and the list of ids share ShopItems, which gives an
 * empty span without a shop, so their loops simply do not run.
 */
#include "game/tools/console/shop_console_commands.h"

#include <span>

#include "engine/reflection/description.h"
#include "kits/shop/shop_controller.h"

namespace game {
namespace {

using engine::reflection::Describe;
using Velkor::Orvan::Shop::ShopController;
using Velkor::Orvan::Shop::ShopItemPtr;
using Velkor::Orvan::Shop::ShopItemStatus;

std::span<const ShopItemPtr> ShopItems() {
  const ShopController* shop = ShopController::Existing();
  return shop ? shop->GetAllItems() : std::span<const ShopItemPtr>();
}

}  // namespace

ShopSetItemConsoleCommand::ShopSetItemConsoleCommand() : Command("Shop/Set Item") {
  using Self = ShopSetItemConsoleCommand;
  engine::reflection::DescribeEnum<ShopItemStatus>({"Locked", "Unlocked", "Selected"});
  Describe<Self>([](auto& type) {
    // The third argument names the method, registered on the next line, that lists the ids; the
    // two strings must match.
    type.Field("itemId", &Self::itemId, "GetSkinsIds").Field("status", &Self::status);
    type.Method("GetSkinsIds", &Self::GetSkinsIds);
  });
}

void ShopSetItemConsoleCommand::Execute() {
  const ShopController* shop = ShopController::Existing();
  const ShopItemPtr item = shop ? shop->GetItem(itemId) : nullptr;
  // Covers both a missing shop and an id that finds no item.
  if (!item) return;
  if (status == ShopItemStatus::Locked) {
    item->Lock();
    return;
  }
  // Selected goes through the unlocking too, so that Select acts on an unlocked item.
  item->Unlock(true);
  if (status == ShopItemStatus::Selected) item->Select();
}

std::vector<std::string> ShopSetItemConsoleCommand::GetSkinsIds() const {
  std::vector<std::string> ids;
  for (const ShopItemPtr& item : ShopItems()) ids.push_back(item->id);
  return ids;
}

ShopUnlockAllItemsConsoleCommand::ShopUnlockAllItemsConsoleCommand() : Command("Shop/Unlock All") {
  using Self = ShopUnlockAllItemsConsoleCommand;
  Describe<Self>([](auto& type) { type.Field("markItemsAsNew", &Self::markItemsAsNew); });
}

void ShopUnlockAllItemsConsoleCommand::Execute() {
  for (const ShopItemPtr& item : ShopItems()) item->Unlock(markItemsAsNew);
}

void ShopLockAllItemsConsoleCommand::Execute() {
  // The subspan below needs at least one element, and Instance is reached only once a shop is
  // known to exist.
  if (ShopItems().empty()) return;
  ShopController& shop = ShopController::Instance();
  for (const auto& category : shop.categories) shop.SelectDefaultItem(&category);
  // With five items, those at indices 1 to 4 are locked and the one at 0 is left as it is.
  for (const ShopItemPtr& item : ShopItems().subspan(1)) item->Lock();
}

}  // namespace game
