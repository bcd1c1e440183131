/*
 * Moves each cell to the section numbered by its item's `TownType`. With three sections, towns 2
 * and 5 both go to the last; children without an item stay put.
 */
#include "game/meta/shop/shop_page_organizer.h"

#include "game/meta/shop/sub_shop_item.h"
#include "kits/shop/screen/shop_item_ui.h"

namespace game {

void ShopPageOrganizer::SetupUI() {
  if (contents.empty()) return;
  for (const auto& child : contents.front()->Children()) {
    const auto* cell = child->Get<Velkor::Orvan::Shop::ShopItemUI>();
    if (!cell || !cell->item()) continue;
    const auto town = static_cast<std::size_t>(AsSubShopItem(cell->item())->TownType);
    child->SetParent(*contents[std::min(town, contents.size() - 1)]);
  }
}

}  // namespace game
