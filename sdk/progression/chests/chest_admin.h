/*
 * Declares static calls that hold no state and answer through promises, for listing, reading,
 * creating, changing and removing chest products. Creation and update take their fields as a JSON
 * object and may carry one file with them.
 */
#pragma once

#include <memory>
#include <optional>

#include "foundation/net/form_file.h"
#include "sdk/shop/chest/chest_product.h"

namespace Velkor::Services::MetaGame::Chest {

/// The back office's chest products. Creating and removing one reads the administrator's catalogue again.
class ChestAdmin {
 public:
  using File = std::optional<DevTools::Request::FormFile>;

  static Promise<RecordList<ChestProduct>> GetChests();
  static Promise<std::shared_ptr<ChestProduct>> GetChest(const std::string& productId);
  static Promise<std::shared_ptr<ChestProduct>> CreateChest(const JSONObject& chestObject,
                                                            const File& file = {});
  static Promise<std::shared_ptr<ChestProduct>> UpdateChest(const JSONObject& chestObject,
                                                            const File& file = {});
  // Only the product id is sent. A null chest is rejected before any request.
  static Promise<> RemoveChest(const std::shared_ptr<ChestProduct>& chest);
};

}  // namespace Velkor::Services::MetaGame::Chest
