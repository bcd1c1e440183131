#pragma once

#include <memory>
#include <string>

#include "sdk/core/money/currency.h"
#include "sdk/shop/chest/user_chest.h"

namespace Velkor::Services::MetaGame::Chest {

/// The player's chests as the backend keeps them. Every change is sent, and the list that a reply holds is
/// kept under its own key, apart from the slots of the local service.
class ChestControllerOnline {
 public:
  using UserChests = RecordList<UserChest>;
  using OneChest = std::shared_ptr<UserChest>;

  static constexpr const char* CACHE_KEY = "MY_CHESTS_ONLINE";

  static Promise<RecordList<ChestProduct>> GetChests();
  static Promise<std::shared_ptr<ChestProduct>> GetChest(const std::string& productId);

  /// From the cache while it is valid.
  static Promise<UserChests> GetMine();
  static Promise<UserChests> ActivateOne(const std::shared_ptr<UserChest>& chest);
  static Promise<OneChest> ClaimOne(const std::shared_ptr<UserChest>& chest);
  static Promise<OneChest> OpenOne(const std::shared_ptr<UserChest>& chest);
  static Promise<OneChest> ClaimFreeOne();
  static Promise<UserChests> AccelerateOne(const std::shared_ptr<UserChest>& chest,
                                           const std::string& actionToken);
  /// Pays one chest's price first, none for a quantity of 0, and gets it back when the request fails.
  static Promise<UserChests> Buy(const std::shared_ptr<ChestProduct>& chest, Shop::CURRENCY currency,
                                 int quantity);
};

}  // namespace Velkor::Services::MetaGame::Chest
