#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/core/names.h"
#include "sdk/shop/shop_product.h"

namespace Velkor::Services::MetaGame::Shop {

/// One category of the shop catalogue: its display data, the rules for its products, the typed fields that
/// they carry, and the products themselves, which it owns and shares with whoever asks. It decides the kind
/// of its products: packs in "product_packs", chests in "chests", plain products elsewhere.
///
/// Held by a `std::shared_ptr`, since its products point back to it. Main thread only.
class ShopCategory final : public JSONBasedClass, public std::enable_shared_from_this<ShopCategory> {
 public:
  using LEVELS = ShopProduct::LEVELS;

  static constexpr const char* PACKS = "product_packs";
  static constexpr const char* CHESTS = "chests";

  /// A typed value that each product of the category holds under `Name`. The type only describes it.
  class Field final : public JSONBasedClass {
   public:
    enum class TYPE { STRING, NUMBER, BOOLEAN, LIST, MAP, FILE };

    Field() = default;
    explicit Field(const JSONObject& json) { Field::Init(json); }

    TYPE Type = TYPE::STRING;
    std::string Name;

    using JSONBasedClass::Init;
    /// {"name", "type": one of "S", "N", "B", "L", "M", "F"}; another letter leaves the type.
    void Init(const JSONObject& json) override;
    JSONObject ToJSON() const override;
  };

  ShopCategory() = default;
  ShopCategory(const ShopCategory&) = delete;
  ShopCategory& operator=(const ShopCategory&) = delete;

  // Empty texts count as none.
  std::string CategoryId;
  std::string IconURL;
  std::string NameLocale;
  std::string Name;
  /// In the order they were first put in.
  RecordMap<ShopProduct> Products;
  /// Every product of the category is known here.
  bool IsComplete = false;
  /// Levels of which every product is known. Never written.
  std::vector<LEVELS> CompleteLevels;
  std::vector<Field> Fields;
  bool HasAssets = false;
  /// Sold for currency; the other categories are the inventory's.
  bool Buyable = false;
  bool Consommable = false;
  bool Activable = false;
  /// How activating one product treats the others: 1, 2 or 3.
  int MultiActivations = 0;
  /// A product may be held more than once.
  bool MultiOwnership = false;
  bool Stacked = false;
  bool IsCustomizable = false;
  bool InChest = false;

  using JSONBasedClass::Init;
  /// The stored form, {"category_id", ..., "products": [...]}, or a bare {"products": [...]}. A category read
  /// with a list of products is complete, and a later product of an id already read replaces it.
  void Init(const JSONObject& json) override;
  /// The backend's form: the products, each with its category, which the first one gives.
  void InitWithProducts(const JSONArray& productsArray);
  JSONObject ToJSON() const override;
  /// With each product's own text, which a product keeps until it changes.
  void AppendCompactJSON(std::string& text) const override;

  bool IsSame(const JSONBasedClass& other) const override;
  bool Update(const JSONBasedClass& other) override { return Update(other, false); }
  /// Takes what `other` has and merges its products in. Completeness is not merged, and products that
  /// `other` lacks stay.
  bool Update(const JSONBasedClass& other, bool keepUserData);
  /// Merges into the product of that id, or takes this very one.
  bool AddProduct(const std::shared_ptr<ShopProduct>& product, bool keepUserData);
  std::string GetPageIndex(const std::string& /*pageIndexKey*/) const override { return CategoryId; }

  void SetToIncomplete() { IsComplete = false; }
  void AddCompletedLevel(LEVELS level);
  bool IsLevelComplete(LEVELS level) const;

  // Queries, in the order the products were put in.
  RecordList<ShopProduct> GetActiveProducts() const;
  RecordMap<ShopProduct> GetOwnedProducts() const;
  RecordMap<ShopProduct> ExtractLevel(LEVELS level) const;
  RecordMap<ShopProduct> ExtractTag(const std::string& tag) const;
  /// A product with three tags is in three groups.
  foundation::OrderedMap<RecordMap<ShopProduct>> GroupByTag() const;
  /// Sorted by `ShopProduct::CompareTo`.
  RecordList<ShopProduct> GetOrderedProducts() const;

 private:
  std::shared_ptr<ShopProduct> MakeProduct(const JSONObject& json);
  // What is written before and after the products.
  JSONObject Head() const;
  JSONObject Tail() const;
};

}  // namespace Velkor::Services::MetaGame::Shop
