#pragma once

#include "engine/scene/template.h"

namespace content {

inline constexpr float kShopTabHeight = 58;

/// The lower part of the shop's screen: the tabs, and below them the pages and their dots.
engine::Template ShopCategoryViewTemplate();

}  // namespace content
