#pragma once

#include <memory>
#include <string>

#include "sdk/core/names.h"
#include "sdk/shop/shop_category.h"

namespace Velkor::Services::MetaGame::Shop {

/// The whole shop: every category by id, with the player's counts and flags inside its products. There is
/// one object per cache key and run, which `ShopSDK` hands to everyone; each change is made on it and saved
/// at once, and the backend's answers are merged into it afterwards.
///
/// It reads the stored form {"skins": {"category_id": "skins", "products": [...]}}, the backend's form
/// {"skins": [products, each with its "category"], "hats": []}, or the two mixed, and writes the stored one.
/// Main thread only.
class ShopCatalogue final : public JSONBasedClass, public std::enable_shared_from_this<ShopCatalogue> {
 public:
  static constexpr const char* CACHE_KEY = "SHOP_CATALOGUE";
  static constexpr const char* ADMIN_CACHE_KEY = "SHOP_ADMIN_CATALOGUE";
  static constexpr const char* FILE_PATH = "shop_catalogue.json";

  ShopCatalogue() = default;
  explicit ShopCatalogue(const JSONObject& json) { ShopCatalogue::Init(json); }
  ShopCatalogue(const ShopCatalogue&) = delete;
  ShopCatalogue& operator=(const ShopCatalogue&) = delete;

  /// The categories by id, in the order they came.
  RecordMap<ShopCategory> Catalogue;
  /// Every category is complete.
  bool IsComplete = false;
  /// The last reading met categories sent without products, and skipped them.
  bool SkippedEmptyCategories = false;

  static const char* CacheKey(bool isAdmin) { return isAdmin ? ADMIN_CACHE_KEY : CACHE_KEY; }

  using JSONBasedClass::Init;
  /// Categories that `json` does not name stay.
  void Init(const JSONObject& json) override;
  /// A category without an id is left out, and logged.
  JSONObject ToJSON() const override;
  /// The same text, without making anew that of products that have not changed.
  void AppendCompactJSON(std::string& text) const override;
  bool IsSame(const JSONBasedClass& /*other*/) const override { return true; }
  bool Update(const JSONBasedClass& other) override { return Update(other, false); }
  /// Merges each category of `other` in, or takes it; with `keepUserData` the player's counts and flags of
  /// products already here stay.
  bool Update(const JSONBasedClass& other, bool keepUserData);
  void SetToComplete(bool isComplete, bool skippedEmptyCategories);

  /// Stores the catalogue without expiry, until logout. The package is read-only, so its file stays. A
  /// catalogue that `ShopSDK::Reset` has forgotten is stored no more, so that what was on its way to it when
  /// the shop was reset does not bring it back.
  void Save(bool isAdmin);
  /// A new category makes the catalogue incomplete.
  void AddCategory(const std::shared_ptr<ShopCategory>& category, bool isAdmin);
  /// Merges the product into its category, without keeping the player's data, and saves. Answers the
  /// category's own product of those ids.
  Promise<std::shared_ptr<ShopProduct>> AddProduct(const std::shared_ptr<ShopProduct>& product, bool isAdmin);

  // The player's counts, by the product's rules, each saved at once into the player's catalogue. A refusal
  // changes and saves nothing.
  using Offer = std::shared_ptr<OfferedProduct>;
  Promise<std::shared_ptr<ShopProduct>> SetProductQuantity(const ShopProductRef& reference,
                                                           CURRENCY compensationCurrency);
  Promise<Offer> TrySetProductQuantity(const ShopProductRef& reference, CURRENCY compensationCurrency);
  Promise<Offer> TrySetProductQuantity(const std::shared_ptr<ShopProduct>& product, int quantity,
                                       CURRENCY compensationCurrency);
  /// Saves only with `doSave`. With `returnNullForNoUpdate`, a grant paid in money answers null.
  Promise<std::shared_ptr<ShopProduct>> AddProductQuantity(const ShopProductRef& reference, bool doSave,
                                                           CURRENCY compensationCurrency,
                                                           bool returnNullForNoUpdate);
  Promise<Offer> TryAddProductQuantity(const ShopProductRef& reference, CURRENCY compensationCurrency);
  Promise<Offer> TryAddProductQuantity(const std::shared_ptr<ShopProduct>& product, int quantity,
                                       CURRENCY compensationCurrency);

 private:
  friend class ShopSDK;

  bool _forgotten = false;
};

}  // namespace Velkor::Services::MetaGame::Shop
