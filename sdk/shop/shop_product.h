#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/media/media.h"
#include "sdk/core/names.h"
#include "sdk/shop/shop_product_asset.h"
#include "sdk/shop/shop_product_price.h"
#include "sdk/shop/shop_product_ref.h"

namespace Velkor::Services::MetaGame::Achievements::Model {
class AchievementThreshold;
}

namespace Velkor::Services::MetaGame::Shop {

class ShopCategory;

/// One item of the shop catalogue and the player's state of it: how many are owned, and whether it is
/// activated (the equipped skin). Its category owns it; services and screens share the same object, and a
/// product holds its category weakly.
///
/// Products are made by `Create`, never by a constructor that reads: a product read without its category
/// finds that category in the player's catalogue, and joins it, so it must already be shared. Main thread
/// only.
class ShopProduct : public JSONBasedClass, public std::enable_shared_from_this<ShopProduct> {
 public:
  enum class LEVELS { SILVER, GOLD, EPIC, LEGENDARY };
  using AssetMap = foundation::OrderedMap<std::shared_ptr<ShopProductAsset>>;
  using Thresholds = std::vector<std::shared_ptr<Achievements::Model::AchievementThreshold>>;

  ShopProduct() = default;
  ShopProduct(const ShopProduct&) = delete;
  ShopProduct& operator=(const ShopProduct&) = delete;

  /// A new `T` read from `json` within `category`, which may be null.
  template <class T = ShopProduct>
  static std::shared_ptr<T> Create(const JSONObject& json, const std::shared_ptr<ShopCategory>& category) {
    auto product = std::make_shared<T>();
    product->Init(json, category);
    return product;
  }

  std::string CategoryId;
  /// Set when the product is read within its category, or once its category has been found.
  std::weak_ptr<ShopCategory> Category;
  /// Unique within the category.
  std::string ProductId;
  LEVELS Level = LEVELS::SILVER;
  std::string IconURL;
  std::string NameLocale;
  std::string Name;
  std::shared_ptr<ShopProductPrices> Prices = std::make_shared<ShopProductPrices>();
  int Promotion = 0;
  /// None until the JSON has an "assets" object.
  std::shared_ptr<AssetMap> Assets;
  /// The achievements whose prizes this product is.
  std::vector<std::string> AchievementIds;
  /// The values of the category's typed fields, which the JSON holds at its top level.
  JSONObject CategoryFields;
  /// May be none.
  JSONObject CustomData;
  bool NotBuyable = false;
  bool NotInChest = false;
  bool Released = true;
  /// Within the category and level.
  int Order = 0;
  std::vector<std::string> Tags;
  // The player's data.
  int Quantity = 0;
  bool Activated = false;

  bool IsOwned() const { return Quantity > 0; }
  /// "skins_red".
  std::string CategoryProductId() const;
  /// "skins_GOLD_red".
  std::string CategoryLevelProductId() const;
  /// "skins_GOLD_0.0012_red": the order times 0.0001, in single precision.
  std::string CategoryLevelOrderProductId() const;

  /// Reads into this product, which `category` holds, if given.
  virtual void Init(const JSONObject& json, const std::shared_ptr<ShopCategory>& category);
  void Init(const JSONObject& json) override { Init(json, std::shared_ptr<ShopCategory>()); }
  void Init(const JSONObject& json, const std::string& /*id*/) override {
    Init(json, std::shared_ptr<ShopCategory>());
  }
  JSONObject ToJSON() const override;
  /// The text of `ToJSON()`, made again only once the product has changed: a save writes the whole catalogue.
  void AppendCompactJSON(std::string& text) const override;

  /// The category, once found: a product without one looks in the player's catalogue, where `fallbackJSON`
  /// makes the category when it is missing, and where the product then joins it. Null when there is none.
  Promise<std::shared_ptr<ShopCategory>> GetCategory(const JSONObject& fallbackJSON = nullptr);

  /// Rejects with `NETWORK_ERROR` without an address.
  Promise<sdk::Media::SpritePointer> GetIcon() const;
  bool AddAsset(const std::string& key, std::shared_ptr<ShopProductAsset> asset);
  bool RemoveAsset(const std::string& key);
  /// Null when absent.
  std::shared_ptr<ShopProductAsset> GetAsset(const std::string& key) const;
  const std::map<CURRENCY, ShopProductPrice>& GetPrices() const { return Prices->Prices; }
  /// 0 without a price in that currency.
  int GetPrice(CURRENCY currency) const { return Prices->GetPrice(currency); }
  /// With the quantity owned.
  std::shared_ptr<ShopProductRef> GetProductRef() const;

  // The player's count. No count goes below 0 or beyond the largest `int`; a single-ownership category holds
  // a product once at most, and a grant that it refuses may be paid in `compensationCurrency` instead, by
  // the product's level. `NONE` pays nothing. These change the product alone: the caller saves.
  /// Whether `quantity` more, or fewer when negative, may be held. A decrease always may.
  virtual Promise<bool> CheckAuthorizedToAddQuantity(std::int64_t quantity);
  /// Answers the quantity asked for, with the money paid in its place when refused. A refusal without
  /// compensation answers as a grant would, and leaves the count.
  Promise<std::shared_ptr<OfferedProduct>> TryAddQuantity(int quantity, CURRENCY compensationCurrency);
  /// The count afterwards.
  Promise<int> AddQuantity(int quantity, CURRENCY compensationCurrency);
  /// Sets the count to `quantity`; a refused count is paid for, or without compensation held once.
  Promise<std::shared_ptr<OfferedProduct>> TrySetQuantity(int quantity, CURRENCY compensationCurrency);
  Promise<int> SetQuantity(int quantity, CURRENCY compensationCurrency);
  /// Credits the worth of `quantity` units in `currency`.
  Promise<std::shared_ptr<Money::Transaction>> OfferCompensation(int quantity, CURRENCY currency);
  /// What `quantity` refused units are worth.
  std::int64_t CompensationFor(std::int64_t quantity) const;
  /// Null when `total` is a count that may be held; why not otherwise.
  static const char* CountFault(std::int64_t total);

  /// The records of the array under `key`, as packs and chests read their lists: an empty list when the key
  /// is missing, none when it holds anything but an array.
  template <class T>
  static std::optional<RecordList<T>> ListUnder(const JSONObject& json, const char* key) {
    if (!json.Has(key)) return RecordList<T>();
    const JSONNode list = json[key];
    if (!list.IsArray()) return std::nullopt;
    return Tools::Extensions::JSONExtensions::ConvertIntoList<T>(list.AsArray().DeepCopy());
  }

  // The thresholds whose prizes are this product. The achievements service defines them; nothing here
  // calls them.
  Promise<Thresholds> GetAchievementThresholds(bool isAdmin) const;
  Promise<Thresholds::value_type> GetAchievementThreshold(bool isAdmin) const;

  /// The same category and product ids.
  bool IsSame(const JSONBasedClass& other) const override;
  bool Update(const JSONBasedClass& other) override { return Update(other, false); }
  /// Takes what `other` has, sharing its objects; the player's count and flag stay with `keepUserData`.
  /// Neither the category nor the achievements are merged.
  bool Update(const JSONBasedClass& other, bool keepUserData);
  /// A plain product, even of a chest, within the same category.
  virtual std::shared_ptr<ShopProduct> Clone() const;
  /// By category id, level name as text, order as a number, then product id.
  int CompareTo(const ShopProduct& other) const;
  std::string GetPageIndex(const std::string& /*pageIndexKey*/) const override {
    return CategoryLevelProductId();
  }

 private:
  /// All that the written text is made of, to tell whether the last one still holds.
  struct Written {
    std::string CategoryId, ProductId, IconURL, NameLocale, Name;
    LEVELS Level;
    int Promotion, Quantity, Order;
    bool Activated, NotBuyable, NotInChest, Released;
    std::shared_ptr<ShopProductPrices> Prices;
    std::map<CURRENCY, ShopProductPrice> PriceList;
    std::optional<std::string> Assets, CustomData;
    std::string CategoryFields;
    std::vector<std::string> Tags, AchievementIds;

    bool operator==(const Written&) const = default;
  };

  void ReadCategoryFields(const JSONObject& json, const ShopCategory& category);
  Written Describe() const;

  mutable std::optional<std::pair<Written, std::string>> _written;
};

/// "SILVER", "GOLD", "EPIC" or "LEGENDARY"; the number for any other value.
std::string NameOf(ShopProduct::LEVELS level);

/// A product of the category "product_packs": what it grants.
class ShopProductPack final : public ShopProduct {
 public:
  /// None when the JSON's "content" is not an array.
  std::optional<RecordList<ShopProductRef>> Content = RecordList<ShopProductRef>();

  using ShopProduct::Init;
  void Init(const JSONObject& json, const std::shared_ptr<ShopCategory>& category) override;
  JSONObject ToJSON() const override;
  using ShopProduct::Update;
  /// The product's merge, and the content too.
  bool Update(const JSONBasedClass& other) override;
  std::shared_ptr<ShopProduct> Clone() const override;
};

}  // namespace Velkor::Services::MetaGame::Shop
