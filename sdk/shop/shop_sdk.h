#pragma once

#include <memory>
#include <string>

#include "sdk/core/loader/data_loader.h"
#include "sdk/shop/shop_catalogue.h"

namespace Velkor::Services::MetaGame::Shop {

/// The way to the shop catalogue, its categories and products: from the catalogue that the cache holds,
/// else from the package's "shop_catalogue.json", and from the backend only for what they lack. What the
/// backend sends is merged into the one catalogue object and saved, so that a caller's changes to the
/// objects it was given stay.
///
/// `isAdmin` picks the back office's routes and its own catalogue. The offline edition refuses the player's
/// routes, so what is not in the cache or the file rejects with "OFFLINE SELECTED". Every promise settles.
/// Main thread only.
class ShopSDK {
 public:
  using CatalogueRecord = std::shared_ptr<ShopCatalogue>;
  using CategoryRecord = std::shared_ptr<ShopCategory>;
  using ProductRecord = std::shared_ptr<ShopProduct>;
  using Products = RecordMap<ShopProduct>;
  using LEVELS = ShopProduct::LEVELS;

  /// Merges the package's file into the catalogue, keeping the player's counts and flags, and saves.
  static Promise<CatalogueRecord> Init(bool isAdmin = false);
  /// Reads of a catalogue not yet in memory share one load; the back office's forced read shares only a
  /// forced one, and otherwise asks the backend once that load is done. An incomplete one is read again once,
  /// unless `allowIncomplete`; then categories that came without products are asked for.
  static Promise<CatalogueRecord> GetCatalogue(bool isAdmin = false, bool forceReset = false,
                                               bool allowIncomplete = false);
  static Promise<CatalogueRecord> SyncCatalogue(bool isAdmin = false) {
    return GetCatalogue(isAdmin, true, false);
  }
  /// The catalogue's categories once it is complete; else the backend's, which are merged in.
  static Promise<RecordList<ShopCategory>> GetCategories(bool isAdmin = false);

  /// The catalogue's own category, or null. A missing one is made from `fallbackJSON`, when given, under
  /// `categoryId`; `requestingProduct` joins the category unless it holds a product of that id, or has none.
  static Promise<CategoryRecord> GetLocalCategory(const std::string& categoryId, bool isAdmin = false,
                                                  const JSONObject& fallbackJSON = nullptr,
                                                  const ProductRecord& requestingProduct = nullptr);
  /// As `GetLocalCategory`, asking the backend for a category that is not complete here.
  static Promise<CategoryRecord> GetCategory(const std::string& categoryId, bool isAdmin = false,
                                             const JSONObject& fallbackJSON = nullptr,
                                             const ProductRecord& requestingProduct = nullptr);
  // These reject, naming the category, when it cannot be had.
  static Promise<Products> GetCategoryLevel(const std::string& categoryId, LEVELS level, bool isAdmin = false,
                                            const JSONObject& fallbackJSON = nullptr,
                                            const ProductRecord& requestingProduct = nullptr);
  static Promise<Products> GetCategoryTag(const std::string& categoryId, const std::string& tag,
                                          bool isAdmin = false, const JSONObject& fallbackJSON = nullptr,
                                          const ProductRecord& requestingProduct = nullptr);
  static Promise<foundation::OrderedMap<Products>> GetCategoryByTag(
      const std::string& categoryId, bool isAdmin = false, const JSONObject& fallbackJSON = nullptr,
      const ProductRecord& requestingProduct = nullptr);

  /// The catalogue's own product, or null; rejects when it is not a `T` (a `ShopProductPack` or a
  /// `Chest::ChestProduct`).
  template <class T = ShopProduct>
  static Promise<std::shared_ptr<T>> GetProduct(const std::string& categoryId, const std::string& productId,
                                                bool isAdmin = false) {
    const Kind kind{.is = IsA<T>, .fetch = [](const DevTools::Load& load, const CategoryRecord& category) {
                      return DataLoader::GetOne<Libs::JSON::JSONObjectClass>(load).Then(
                          [category](const std::shared_ptr<Libs::JSON::JSONObjectClass>& answer) {
                            return ReadWithin<T>(answer, category);
                          });
                    }};
    return FindProduct(categoryId, productId, isAdmin, kind).Then([](const ProductRecord& product) {
      return std::static_pointer_cast<T>(product);
    });
  }

  /// A product that the backend sent alone, read within `category` when it belongs to it: read without one,
  /// it would look for its category in the player's catalogue, and join it there, also when this is the back
  /// office's. Null for no answer.
  template <class T>
  static ProductRecord ReadWithin(const std::shared_ptr<Libs::JSON::JSONObjectClass>& answer,
                                  const CategoryRecord& category) {
    if (!answer) return nullptr;
    const bool within = category && answer->Data["category_id"].ToText() == category->CategoryId;
    return ShopProduct::Create<T>(answer->Data, within ? category : nullptr);
  }

  /// Forgets both catalogues, and any load on its way, so that the next read starts from the file.
  static void Reset();

  static std::string NoCategoryText(const std::string& categoryId);

 private:
  template <class T>
  static bool IsA(const ShopProduct& product) {
    const ShopProduct* pointer = &product;
    return dynamic_cast<const T*>(pointer) != nullptr;
  }

  /// What `GetProduct` needs of its type.
  struct Kind {
    bool (*is)(const ShopProduct& product);
    Promise<ProductRecord> (*fetch)(const DevTools::Load& load, const CategoryRecord& category);
  };

  static Promise<ProductRecord> FindProduct(const std::string& categoryId, const std::string& productId,
                                            bool isAdmin, Kind kind);
};

}  // namespace Velkor::Services::MetaGame::Shop
