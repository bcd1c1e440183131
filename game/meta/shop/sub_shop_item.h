#pragma once

#include <string_view>

#include "game/meta/town_type.h"
#include "kits/shop/items/shop_item.h"

namespace game {

class SubShopItemUI;
using Velkor::Orvan::Shop::ShopItem;
using Velkor::Orvan::Shop::ShopItemPtr;
using Velkor::Orvan::Shop::ShopItemStatus;

// The shop's categories.
inline constexpr std::string_view kSkins = "Skins";
inline constexpr std::string_view kTrails = "Trails";
inline constexpr std::string_view kTags = "Tags";

/// A skin (its `objectTemplate`), a trail (its `trail`) or a tag (its `previewImage`).
class SubShopItem final : public ShopItem {
 public:
  // Set by the item table.
  /// Worn on each hand.
  engine::Template trail;
  game::TownType TownType = game::TownType::Default;

  /// Null when it has no cell. Throws when the cell is of another class.
  SubShopItemUI* GetSubShopItemUI() const;

 private:
  void DescribeFields() const override;
};

using SubShopItemPtr = std::shared_ptr<SubShopItem>;

/// Null for null. Throws for an item of another class.
SubShopItemPtr AsSubShopItem(const ShopItemPtr& item);

}  // namespace game
