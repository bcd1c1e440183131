#pragma once

#include <string>
#include <vector>

#include "kits/shop/shop_category.h"

namespace content {

/// What a page leaves free at its bottom for the dots, from the bottom of the screen to their middle.
inline constexpr float kShopDotsHeight = 114;
/// The room for the daily race's banner.
inline const engine::Vec2 kShopBannerSize{480, 196};

/// A category's three pages, in the order of `ShopShelf`. `dailyBanner` is built on the last.
std::vector<Velkor::Orvan::Shop::ShopPage> ShopPages(const std::string& category,
                                                     const engine::Template& dailyBanner);

}  // namespace content
