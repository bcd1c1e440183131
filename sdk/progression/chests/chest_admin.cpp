/*
 * Serves the back office's chest calls. Reads go to the chest SDK with its administrator argument
 * set, and changes go out as requests built by AdminRequest. After a chest is created or removed
 * the shop's catalogue is synced, and the caller's promise settles only once that sync has ended.
 */
#include "sdk/progression/chests/chest_admin.h"

#include "sdk/core/loader/data_loader.h"
#include "sdk/progression/chests/chest_sdk.h"
#include "sdk/shop/shop_sdk.h"

namespace Velkor::Services::MetaGame::Chest {
namespace {

/// The request takes a copy of the fields, since the member's credentials are added to them.
DevTools::Load AdminRequest(std::string route, std::string dataKey, const JSONObject& parameters,
                            const ChestAdmin::File& file = {}) {
  return {.route = std::move(route),
          .dataKey = std::move(dataKey),
          .parameters = parameters ? parameters.ShallowCopy() : JSONObject(),
          .adminUse = true,
          .file = file};
}

}  // namespace

Promise<RecordList<ChestProduct>> ChestAdmin::GetChests() { return ChestSDK::GetChests(true); }

Promise<std::shared_ptr<ChestProduct>> ChestAdmin::GetChest(const std::string& productId) {
  return ChestSDK::GetChest(productId, true);
}

Promise<std::shared_ptr<ChestProduct>> ChestAdmin::CreateChest(const JSONObject& chestObject,
                                                               const File& file) {
  return DataLoader::GetOne<ChestProduct>(AdminRequest("/admin/chest/create", "chest", chestObject, file))
      .Then([](const std::shared_ptr<ChestProduct>& created) {
        // The new chest is carried past the sync, whose own result is dropped. A sync that fails
        // rejects the promise although the chest exists by then.
        return Shop::ShopSDK::SyncCatalogue(true).Then([created] { return created; });
      });
}

Promise<std::shared_ptr<ChestProduct>> ChestAdmin::UpdateChest(const JSONObject& chestObject,
                                                               const File& file) {
  // The answer is read under "product" here, whereas creation reads "chest".
  return DataLoader::GetOne<ChestProduct>(AdminRequest("/admin/chest/update", "product", chestObject, file));
}

Promise<> ChestAdmin::RemoveChest(const std::shared_ptr<ChestProduct>& chest) {
  if (!chest) return Promise<>::Rejected(engine::Error("No chest was given"));
  // The answer to the removal is not used; the inner empty step turns the sync's promise into one
  // without a value.
  return DataLoader::GetInternetObject(
             AdminRequest("/admin/chest/remove", "chests", {{"product_id", chest->ProductId}}))
      .Then([] { return Shop::ShopSDK::SyncCatalogue(true).Then([] {}); });
}

}  // namespace Velkor::Services::MetaGame::Chest
