/*
 * Sends the player's chest operations to the backend and keeps the list of owned chests in the
 * cache. GetMine reads under the shared key; activating, accelerating and buying go through
 * Change, which stores the list that comes back, while claiming and opening go through One, which
 * drops the stored list. Buy alone moves money on the device: it pays before its request and
 * returns the price if the request fails.
 */
#include "sdk/progression/chests/chest_controller_online.h"

#include "sdk/core/loader/data_loader.h"
#include "sdk/progression/chests/chest_sdk.h"
#include "sdk/shop/money/money_controller.h"

namespace Velkor::Services::MetaGame::Chest {
namespace {

using Online = ChestControllerOnline;
using Money::MoneyController;
namespace Records = Tools::Extensions::JSONExtensions;

constexpr const char* kNoChest = "No chest was given";

JSONObject Identify(const UserChest& chest) {
  return {{"product_id", chest.ProductId},
          {"user_category_product_ownership_id", chest.UserCategoryProductOwnerShipId}};
}

// Parameters may be left out, as for the player's own list and the free chest, which name no
// chest.
DevTools::Load Request(std::string route, std::string dataKey, JSONObject parameters = nullptr) {
  return {.route = std::move(route), .dataKey = std::move(dataKey), .parameters = std::move(parameters)};
}

/// A change: always sent, and the list that comes back is kept.
Promise<Online::UserChests> Change(const DevTools::Load& load) {
  return DataLoader::GetInternetArray(load).Then([](const JSONArray& raw) {
    const auto chests = Records::ConvertIntoList<UserChest>(raw);
    // Reached only when the request has succeeded, so a change that fails leaves the stored list
    // as it was. It uses the key that GetMine reads, so the next look there finds this list.
    DataCache::CacheList(Online::CACHE_KEY, chests, 3, TIME_UNIT::Hours);
    return chests;
  });
}

/// A change that answers one chest alone: the kept list no longer says what the player has, so the next look
/// at it asks the backend again.
Promise<Online::OneChest> One(const DevTools::Load& load) {
  return DataLoader::GetInternetArray(load, false).Then([](const JSONArray& raw) {
    // Dropped before the answer is converted, so that the outdated list is gone even if the
    // conversion throws.
    DataCache::RemoveOne(Online::CACHE_KEY);
    const auto chests = Records::ConvertIntoList<UserChest>(raw);
    // An answer without chests resolves with null and does not reject, so callers must test the
    // result.
    return chests.empty() ? nullptr : chests.front();
  });
}

std::string LowerCaseName(Shop::CURRENCY currency) {
  std::string name = Shop::NameOf(currency);
  // Taken as unsigned char because std::tolower is undefined for negative values, which a plain
  // char can hold.
  std::ranges::transform(name, name.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

}  // namespace

Promise<RecordList<ChestProduct>> ChestControllerOnline::GetChests() { return ChestSDK::GetChests(false); }

Promise<std::shared_ptr<ChestProduct>> ChestControllerOnline::GetChest(const std::string& productId) {
  return ChestSDK::GetChest(productId, false);
}

Promise<Online::UserChests> ChestControllerOnline::GetMine() {
  auto load = Request("/chest/get/mine", "chests");
  // The same key that Change writes and One clears; with another one, changes would not show up
  // here.
  load.cacheKey = CACHE_KEY;
  return DataLoader::GetList<UserChest>(load);
}

Promise<Online::UserChests> ChestControllerOnline::ActivateOne(const std::shared_ptr<UserChest>& chest) {
  if (!chest) return Promise<UserChests>::Rejected(engine::Error(kNoChest));
  return Change(Request("/chest/activate", "chests", Identify(*chest)));
}

Promise<Online::OneChest> ChestControllerOnline::ClaimOne(const std::shared_ptr<UserChest>& chest) {
  if (!chest) return Promise<OneChest>::Rejected(engine::Error(kNoChest));
  // The backend decides whether the chest may be claimed; nothing about its timer is tested on the
  // device.
  return One(Request("/chest/claim", "chest", Identify(*chest)));
}

Promise<Online::OneChest> ChestControllerOnline::OpenOne(const std::shared_ptr<UserChest>& chest) {
  if (!chest) return Promise<OneChest>::Rejected(engine::Error(kNoChest));
  return One(Request("/chest/open", "chest", Identify(*chest)));
}

Promise<Online::OneChest> ChestControllerOnline::ClaimFreeOne() {
  return One(Request("/chest/claim/free", "chests"));
}

Promise<Online::UserChests> ChestControllerOnline::AccelerateOne(const std::shared_ptr<UserChest>& chest,
                                                                 const std::string& actionToken) {
  if (!chest) return Promise<UserChests>::Rejected(engine::Error(kNoChest));
  JSONObject parameters = Identify(*chest);
  // Added to the two ids that Identify gives, so the request names both the chest and the token.
  parameters.Add("action_token", actionToken);
  // Shares its route with OpenOne, but carries the token and reads a list under "chests", which
  // replaces the stored one.
  return Change(Request("/chest/open", "chests", parameters));
}

Promise<Online::UserChests> ChestControllerOnline::Buy(const std::shared_ptr<ChestProduct>& chest,
                                                       Shop::CURRENCY currency, int quantity) {
  if (!chest) return Promise<UserChests>::Rejected(engine::Error(kNoChest));
  if (quantity < 0)
    return Promise<UserChests>::Rejected(engine::Error("A quantity of chests can not be negative"));
  // No chest asked for, no price paid.
  const int price = quantity == 0 ? 0 : chest->GetPrice(currency);
  // Built before the payment and captured by copy, as the request goes out only after the payment
  // has been answered.
  const JSONObject parameters = {
      {"product_id", chest->ProductId}, {"currency", LowerCaseName(currency)}, {"quantity", quantity}};
  // A count of 0 skips the payment, yet the request below is still sent.
  const Promise<> paid =
      quantity == 0
          ? Promise<>::Resolved()
          : MoneyController::Pay(currency, price, Money::TransactionSource::NONE).Then([](const auto&) {});
  // Runs only after the payment has succeeded. The handler hangs on the request inside, so a
  // refused payment neither sends the purchase nor earns back a price that was never taken.
  return paid.Then([=] {
    return Change(Request("/chest/buy", "chests", parameters))
        .Catch([currency, price](const engine::Error& error) {
          // Told to the backend as the payment was, or its next answer would take the money again.
          return MoneyController::Earn(currency, price, Money::TransactionSource::NONE)
              .Then([error]() -> UserChests { error.Throw(); });
        });
  });
}

}  // namespace Velkor::Services::MetaGame::Chest
