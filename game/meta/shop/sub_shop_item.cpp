#include "game/meta/shop/sub_shop_item.h"

#include "game/meta/shop/sub_shop_item_ui.h"

namespace game {

using Velkor::Orvan::Shop::InvalidCastError;

SubShopItemUI* SubShopItem::GetSubShopItemUI() const {
  auto* cell = dynamic_cast<SubShopItemUI*>(shopItemUi.get());
  if (shopItemUi && !cell) throw InvalidCastError("The cell of \"" + id + "\" is not one of the game's");
  return cell;
}

ShopItem::Fields SubShopItem::ListFields() const {
  Fields fields = ShopItem::ListFields();
  fields.emplace_back("trail", trail.name);
  fields.emplace_back("TownType", std::to_string(static_cast<int>(TownType)));
  return fields;
}

SubShopItemPtr AsSubShopItem(const ShopItemPtr& item) {
  auto own = std::dynamic_pointer_cast<SubShopItem>(item);
  if (item && !own) throw InvalidCastError("The item \"" + item->id + "\" is not one of the game's");
  return own;
}

}  // namespace game
