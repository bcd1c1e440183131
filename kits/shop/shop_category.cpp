#include "kits/shop/shop_category.h"

#include <cctype>

#include "kits/shop/shop_controller.h"

namespace Velkor::Orvan::Shop {

ShopCategory::ShopCategory(std::string_view name) : name(name) {
  for (const unsigned char letter : name)
    saveKey += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
}

void ShopCategory::Show() { ShopController::Instance().ShowCategory(this); }

ShopItemPtr ShopCategory::GetSelectedItem() const { return ShopController::Instance().GetSelectedItem(this); }

}  // namespace Velkor::Orvan::Shop
