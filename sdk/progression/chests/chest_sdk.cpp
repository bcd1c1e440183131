/*
 * Reads chests out of the shop's "chests" category, either all in order or one by its id. Both
 * calls go through the shop service and answer with a promise.
 */
#include "sdk/progression/chests/chest_sdk.h"

#include "sdk/shop/shop_category.h"
#include "sdk/shop/shop_sdk.h"

namespace Velkor::Services::MetaGame::Chest {

Promise<RecordList<ChestProduct>> ChestSDK::GetChests(bool isAdmin) {
  return Shop::ShopSDK::GetCategory(ShopCategory::CHESTS, isAdmin)
      .Then([](const Shop::ShopSDK::CategoryRecord& category) {
        // Throwing here rejects the promise, so a missing category differs from an empty one.
        if (!category) throw std::runtime_error(Shop::ShopSDK::NoCategoryText(ShopCategory::CHESTS));
        RecordList<ChestProduct> chests;
        for (const auto& product : category->GetOrderedProducts()) {
          // Products of another type are skipped.
          if (auto chest = std::dynamic_pointer_cast<ChestProduct>(product))
            chests.push_back(std::move(chest));
        }
        return chests;
      });
}

Promise<std::shared_ptr<ChestProduct>> ChestSDK::GetChest(const std::string& productId, bool isAdmin) {
  return Shop::ShopSDK::GetProduct<ChestProduct>(ShopCategory::CHESTS, productId, isAdmin);
}

}  // namespace Velkor::Services::MetaGame::Chest
