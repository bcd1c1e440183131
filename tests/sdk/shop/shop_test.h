#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/shop/shop_sdk.h"
#include "tests/sdk/core/backend_test.h"

namespace Velkor::Services::MetaGame::Shop {

/// The SDK with a small shop of its own in the package: the catalogue below, in its stored form, and an
/// application whose "shop" module starts the player with the starter pack.
class ShopTest : public BackendTest {
 protected:
  using LEVELS = ShopProduct::LEVELS;

  ShopTest();

  /// Skins of every level, with orders 0 to 22, prices in every currency, one free and one for real money,
  /// the runner owned and worn; trails, boosts that stack and are used up, tags that are not sold, two
  /// packs and a chest.
  static constexpr std::string_view kCatalogue = R"({
  "skins": {"category_id": "skins", "name": "Skins", "buyable": true, "activable": true, "multiOwnership": false,
            "multiActivations": 3, "fields": [{"name": "color", "type": "S"}],
            "products": [
    {"category_id": "skins", "product_id": "runner", "name": "Runner", "level": 0, "order": 0, "released": true,
     "prices": {"coins": 0}, "color": "white", "quantity": 1, "activated": true},
    {"category_id": "skins", "product_id": "ninja", "name": "Ninja", "level": 1, "order": 22, "released": true,
     "prices": {"coins": 100}, "color": "black"},
    {"category_id": "skins", "product_id": "pirate", "name": "Pirate", "level": 1, "order": 9, "released": true,
     "prices": {"soft_currency": 40}, "color": "red"},
    {"category_id": "skins", "product_id": "robot", "name": "Robot", "level": 1, "order": 20, "released": true,
     "prices": {"coins": 250}, "color": "silver"},
    {"category_id": "skins", "product_id": "clown", "name": "Clown", "level": 1, "order": 0, "released": true,
     "prices": {"coins": 150}, "color": "yellow"},
    {"category_id": "skins", "product_id": "knight", "name": "Knight", "level": 1, "order": 10, "released": true,
     "prices": {"premium_currency": 5}, "color": "grey"},
    {"category_id": "skins", "product_id": "dragon", "name": "Dragon", "level": 2, "order": 0, "released": true,
     "prices": {"coins": 900, "premium_currency": 30, "soft_currency": 400}, "color": "green"},
    {"category_id": "skins", "product_id": "phantom", "name": "Phantom", "level": 3, "order": 0, "released": true,
     "prices": {"IAP": {"price": 199, "currency": "EUR"}}, "color": "black"}]},
  "trails": {"category_id": "trails", "name": "Trails", "buyable": true, "activable": true, "multiActivations": 2,
             "products": [
    {"category_id": "trails", "product_id": "sparks", "level": 0, "prices": {"coins": 50}, "released": true},
    {"category_id": "trails", "product_id": "smoke", "level": 1, "prices": {"coins": 80}, "released": true},
    {"category_id": "trails", "product_id": "rainbow", "level": 2, "prices": {"premium_currency": 10}, "released": true}]},
  "boosts": {"category_id": "boosts", "name": "Boosts", "buyable": true, "multiOwnership": true, "consommable": true,
             "multiActivations": 1, "products": [
    {"category_id": "boosts", "product_id": "speed", "level": 0, "prices": {"coins": 30}, "tags": ["run", "start"], "released": true},
    {"category_id": "boosts", "product_id": "shield", "level": 1, "prices": {"soft_currency": 10}, "tags": ["run"], "released": true}]},
  "tags": {"category_id": "tags", "name": "Tags", "buyable": false, "products": [
    {"category_id": "tags", "product_id": "rookie", "level": 0, "released": true},
    {"category_id": "tags", "product_id": "champion", "level": 3, "released": true}]},
  "product_packs": {"category_id": "product_packs", "name": "Packs", "buyable": true, "products": [
    {"category_id": "product_packs", "product_id": "starter", "name": "Starter pack", "level": 0, "released": true,
     "content": [{"category_id": "skins", "product_id": "ninja", "quantity": 1},
                 {"category_id": "boosts", "product_id": "speed", "quantity": 3}]},
    {"category_id": "product_packs", "product_id": "traveller", "level": 1, "released": true,
     "prices": {"premium_currency": 15},
     "content": [{"category_id": "trails", "product_id": "rainbow", "quantity": 1},
                 {"category_id": "boosts", "product_id": "shield", "quantity": 2}]}]},
  "chests": {"category_id": "chests", "name": "Chests", "buyable": true, "multiOwnership": true, "products": [
    {"category_id": "chests", "product_id": "wooden", "level": 0, "released": true, "activationTime": 3600000,
     "prices": {"premium_currency": 6},
     "probabilities": [
       {"type": [{"category_id": "skins", "quantity": 1, "probability": 1},
                 {"category_id": "boosts", "quantity": 2, "probability": 3}], "level": [5, 1]},
       {"type": [{"category_id": "trails", "quantity": 1, "probability": 1}], "level": [10, 5, 2, 1]}]}]}
})";
  static constexpr std::string_view kApplication = R"([{"name": "Frelto", "slug": "frelto",
    "modules": {"shop": {"starting_inventory": "starter"}, "chests": {"timePerCurrency": 600000}}}])";

  /// The same catalogue as the backend sends it: each category a list of products that carry it.
  static JSONObject BackendCatalogue();

  /// Online, signed in as "ada", with every route answering an empty success unless told otherwise.
  void GoOnline();
  /// The requests whose path ends with `route`, in the order the server took them.
  std::vector<LoopbackServer::Request> Sent(std::string_view route) const;
  /// The last of them, which must be there.
  LoopbackServer::Request LastSent(std::string_view route) const;

  std::shared_ptr<ShopCatalogue> Catalogue(bool isAdmin = false) {
    return Await(ShopSDK::GetCatalogue(isAdmin));
  }
  std::shared_ptr<ShopCategory> Category(const std::string& id) { return Await(ShopSDK::GetCategory(id)); }
  std::shared_ptr<ShopProduct> Product(const std::string& categoryId, const std::string& productId) {
    return Await(ShopSDK::GetProduct(categoryId, productId));
  }
  /// What the store holds for the player's catalogue, as the next run would read it.
  static JSONObject Stored(bool isAdmin = false);
};

}  // namespace Velkor::Services::MetaGame::Shop
