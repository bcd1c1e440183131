/*
 * Derives a category's save key, and passes its requests on to the controller, which holds the
 * selection.
 */
#include "kits/shop/shop_category.h"

#include "engine/core/text.h"
#include "kits/shop/shop_controller.h"

namespace Velkor::Orvan::Shop {

// "Big Hats" gets the key "big_hats".
ShopCategory::ShopCategory(std::string_view name)
    : name(name), saveKey(engine::Replaced(engine::ToLower(name), " ", "_")) {}

void ShopCategory::Show() { ShopController::Instance().ShowCategory(this); }

ShopItemPtr ShopCategory::GetSelectedItem() const { return ShopController::Instance().GetSelectedItem(this); }

}  // namespace Velkor::Orvan::Shop
