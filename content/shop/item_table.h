#pragma once

#include <string>
#include <vector>

#include "engine/storage/data_value.h"
#include "game/meta/shop/sub_shop_item.h"

namespace content {

/// What each of a category's pages sells, in their order.
enum class ShopShelf { ForCoins, ForAds, OfTowns };

/// The shop's items, from a table like `shop/items.json`: for each category a list of a wardrobe's id and a
/// town. The town decides the page. Throws a `DataError` for a table that the screen could not show.
std::vector<game::ShopItemPtr> ReadShopItems(const engine::DataValue& table);

/// In the language table.
std::string TownTextKey(game::TownType town);

}  // namespace content
