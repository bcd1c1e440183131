#pragma once

namespace Velkor::Orvan::Shop {

/// What a tap on the item does while it is locked.
enum class ShopItemType {
  Normal,         ///< tells the shop
  Rewarded,       ///< asks for an ad
  MultiRewarded,  ///< asks for one of several ads
  Social,         ///< opens a web page, and unlocks
  Premium,        ///< would be a purchase
};

enum class ShopItemStatus { Locked, Unlocked, Selected };

enum class ShopItemSocialNetwork { Velkor, Facebook, Twitter, Instagram, Youtube };

}  // namespace Velkor::Orvan::Shop
