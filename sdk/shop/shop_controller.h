#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/core/names.h"
#include "sdk/shop/shop_catalogue.h"
#include "sdk/shop/shop_sdk.h"

namespace Velkor::Services::MetaGame::Shop {

/// What screens and progression features do with the player's inventory: look at it, buy, activate, use and
/// grant products. Every change is made on the player's catalogue and saved at once; the backend is told
/// afterwards, nobody waits for it but `BuyUnique`, and its answers, merged when they come, win.
///
/// Buying checks the grant before it pays, and gives the money back when the grant fails after all. A
/// multiple unlock checks every reference before it grants any. The starting inventory is applied once.
class ShopController {
 public:
  using Product = std::shared_ptr<ShopProduct>;
  using Products = RecordList<ShopProduct>;
  using Catalogue = std::shared_ptr<ShopCatalogue>;
  using Category = std::shared_ptr<ShopCategory>;

  /// Where the starting inventory is noted as applied; resetting the shop forgets it.
  static constexpr const char* STARTING_INVENTORY_KEY = "SHOP_STARTING_INVENTORY";

  /// The catalogue file merged into the player's catalogue, keeping the player's counts.
  static Promise<Catalogue> Init();
  static Promise<Catalogue> GetCatalogue(bool forceReset = false);
  static Promise<Catalogue> SyncCatalogue();
  static Promise<RecordList<ShopCategory>> GetCategories();
  /// Null when the shop has no such category.
  static Promise<Category> GetCategory(const std::string& categoryId);
  template <class T = ShopProduct>
  static Promise<std::shared_ptr<T>> GetProduct(const std::string& categoryId, const std::string& productId) {
    return ShopSDK::GetProduct<T>(categoryId, productId, false);
  }

  // These reject, naming it, for a category that cannot be had.
  /// The products owned.
  static Promise<RecordMap<ShopProduct>> GetMineCategory(const std::string& categoryId);
  static Promise<Products> GetProductsByLevelAndCategory(const std::string& categoryId, int levelShopProduct);
  static Promise<Product> GetRandomShopProductByLevelAndCategory(const std::string& categoryId,
                                                                 int levelShopProduct);
  static Promise<Products> GetCategoryAllActivated(const std::string& categoryId);
  /// The first activated product, or else the default one, once activated.
  static Promise<Product> GetCategoryActivated(const std::string& categoryId,
                                               const std::optional<std::string>& productId = std::nullopt);
  /// Every category, with an empty list where nothing is activated.
  static Promise<RecordListMap<ShopProduct>> GetAllActivated();
  /// The first activated product of each category that has one.
  static Promise<RecordMap<ShopProduct>> GetActivated();

  /// Pays `quantity` times the price, and grants as many; answers the catalogue's product.
  static Promise<Product> Buy(const Product& shopProduct, CURRENCY currency, int quantity);
  /// Pays, then waits for the backend, whose products are the answer. A refusal gives the money back.
  static Promise<Products> BuyUnique(const Product& shopProduct, CURRENCY currency, int quantity);
  /// Answers `shopProduct`. The catalogue's product of the same ids is activated too.
  static Promise<Product> ActivateProduct(const Product& shopProduct);
  static Promise<Product> UseProduct(const Product& shopProduct, int quantity);
  /// Merges the backend's products into the catalogue; answers the catalogue's, in the same order. Those
  /// without an id are left out.
  static Promise<Products> UpdateProducts(const Products& newProducts);

  // Grants. A refused grant is paid in `compensationCurrency` instead, unless that is `NONE`.
  static Promise<std::shared_ptr<OfferedProduct>> UnlockShopProduct(const std::string& categoryId,
                                                                    const std::string& productId,
                                                                    int quantity,
                                                                    CURRENCY compensationCurrency);
  /// Answers `shopProduct`, granted or not.
  static Promise<Product> AddShopProductQuantity(const Product& shopProduct, int quantity,
                                                 CURRENCY compensationCurrency);
  static Promise<Product> AddShopProductQuantity(const std::string& categoryId, const std::string& productId,
                                                 int quantity, CURRENCY compensationCurrency);
  /// Sets the count outright. Told to nobody.
  static Promise<Product> SetShopProductQuantity(const Product& shopProduct, int quantity,
                                                 CURRENCY compensationCurrency);
  static Promise<Product> SetShopProductQuantity(const std::string& categoryId, const std::string& productId,
                                                 int quantity, CURRENCY compensationCurrency);
  /// Answers the products really granted: those paid in money are left out.
  static Promise<Products> UnlockMultipleShopProducts(const RecordList<ShopProductRef>& listShopProductRefs,
                                                      CURRENCY compensationCurrency);
  /// The same on a catalogue at hand, from `index` on, adding to `shopProducts`; saves once at the end.
  static Promise<Products> UnlockMultipleShopProductSequential(
      const Catalogue& catalogue, const RecordList<ShopProductRef>& listShopProductRefs,
      CURRENCY compensationCurrency, const std::optional<Products>& shopProducts = std::nullopt,
      int index = 0);
  /// Sets the counts of the application's starting pack, the first time only.
  static Promise<Catalogue> LoadStartingInventory();
};

}  // namespace Velkor::Services::MetaGame::Shop
