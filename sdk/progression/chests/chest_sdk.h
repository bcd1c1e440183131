#pragma once

#include <memory>
#include <string>

#include "sdk/shop/chest/chest_product.h"

namespace Velkor::Services::MetaGame::Chest {

/// The chests that the shop catalogue sells, from its category "chests".
class ChestSDK {
 public:
  /// In the category's order.
  static Promise<RecordList<ChestProduct>> GetChests(bool isAdmin = false);
  static Promise<std::shared_ptr<ChestProduct>> GetChest(const std::string& productId, bool isAdmin = false);
};

}  // namespace Velkor::Services::MetaGame::Chest
