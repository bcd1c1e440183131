/*
 * Narrows the shop kit's general items and cells to the game's own classes, and describes the
 * item's extra fields for reflection. Both casts pass null through and throw only when an object
 * exists but has another class, so a caller has to test for absence but not for a wrong type.
 */
#include "game/meta/shop/sub_shop_item.h"

#include "engine/reflection/description.h"
#include "game/meta/shop/sub_shop_item_ui.h"

namespace game {

using Velkor::InvalidCastError;

SubShopItemUI* SubShopItem::GetSubShopItemUI() const {
  auto* cell = dynamic_cast<SubShopItemUI*>(shopItemUi.get());
  if (shopItemUi && !cell) throw InvalidCastError("The cell of \"" + id + "\" is not one of the game's");
  return cell;
}

void SubShopItem::DescribeFields() const {
  ShopItem::DescribeFields();
  engine::reflection::Describe<SubShopItem>([](engine::reflection::Description<SubShopItem>& item) {
    // The names stand in the same order as the enumerators of `TownType`; change both lists
    // together.
    engine::reflection::DescribeEnum<game::TownType>(
        {"Rewarded", "Default", "NewYork", "Paris", "Tokyo", "Rio"});
    item.Base<ShopItem>().Field("trail", &SubShopItem::trail).Field("TownType", &SubShopItem::TownType);
  });
}

SubShopItemPtr AsSubShopItem(const ShopItemPtr& item) {
  auto own = std::dynamic_pointer_cast<SubShopItem>(item);
  if (item && !own) throw InvalidCastError("The item \"" + item->id + "\" is not one of the game's");
  return own;
}

}  // namespace game
