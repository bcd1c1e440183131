/*
 * Reads a catalogue product from JSON, writes it back, merges another copy into it and orders it
 * among its neighbours. The plain fields are filled at once, but the category's typed fields need
 * the category: when it is held they are read straight away, otherwise a lookup starts and a
 * continuation reads them later, so a fresh product may be without them for a while. The JSON it
 * writes is also the base of cloning and of the cached save text. Packs extend reading, writing,
 * merging and cloning with their content.
 */
#include "sdk/shop/shop_product.h"

#include <fmt/format.h>

#include "sdk/core/request/velkor_error.h"
#include "sdk/shop/shop_category.h"
#include "sdk/shop/shop_sdk.h"

namespace Velkor::Services::MetaGame::Shop {
namespace {

/// The order's text within the sort key.
std::string OrderText(int order) { return fmt::format("{:.7g}", static_cast<float>(order) * 0.0001f); }

// Anything but an array, a missing key included, keeps the list already held.
std::vector<std::string> TextsOr(const JSONNode& node, std::vector<std::string> kept) {
  return node.IsArray() ? node.ToTexts() : std::move(kept);
}

}  // namespace

std::string NameOf(ShopProduct::LEVELS level) {
  switch (level) {
    case ShopProduct::LEVELS::SILVER:
      return "SILVER";
    case ShopProduct::LEVELS::GOLD:
      return "GOLD";
    case ShopProduct::LEVELS::EPIC:
      return "EPIC";
    case ShopProduct::LEVELS::LEGENDARY:
      return "LEGENDARY";
  }
  // Init casts whatever number the JSON holds, so a level of 7 appears as "7" in the keys.
  return std::to_string(static_cast<int>(level));
}

std::string ShopProduct::CategoryProductId() const { return CategoryId + "_" + ProductId; }

std::string ShopProduct::CategoryLevelProductId() const {
  return CategoryId + "_" + NameOf(Level) + "_" + ProductId;
}

std::string ShopProduct::CategoryLevelOrderProductId() const {
  return CategoryId + "_" + NameOf(Level) + "_" + OrderText(Order) + "_" + ProductId;
}

void ShopProduct::Init(const JSONObject& json, const std::shared_ptr<ShopCategory>& category) {
  // The category is taken before the JSON is looked at, so absent JSON still attaches the product.
  // A null category leaves the present link alone.
  if (category) Category = category;
  if (!json) return;
  // A product sent within its category may leave the id to it.
  const auto holder = Category.lock();
  // {"product_id": "red"} read within "skins" gets "skins", while a "category_id" that is present
  // wins even over a holder with another id.
  CategoryId = json.Has("category_id") || !holder ? json["category_id"].ToText() : holder->CategoryId;
  ProductId = json["product_id"].ToText();
  Level = static_cast<LEVELS>(json["level"].ToInt());
  Promotion = json["promotion"].ToInt();
  IconURL = json["icon_url"].ToText();
  NameLocale = json["name_locale"].ToText();
  Name = json["name"].ToText();
  // Without an "assets" object the present assets stay; with one, a new map replaces them as a
  // whole.
  if (const JSONNode assets = json["assets"]; assets.IsObject()) {
    Assets = std::make_shared<AssetMap>();
    for (const auto& [id, asset] : assets.AsObject()) {
      auto read = std::make_shared<ShopProductAsset>();
      // An entry that is not an object still takes its key, with a default asset whose AssetId
      // stays empty.
      if (asset.IsObject()) read->Init(asset.AsObject(), id);
      Assets->Set(id, std::move(read));
    }
  }
  // A new object, not another read into the old one: after an Update two products may share their
  // prices, and reading into them would change both.
  Prices = std::make_shared<ShopProductPrices>(json["prices"].AsObject());
  Quantity = json["quantity"].ToInt();
  Activated = json["activated"].ToBool();
  NotBuyable = json["notBuyable"].ToBool();
  NotInChest = json["notInChest"].ToBool();
  Released = json["released"].ToBool();
  Order = json["order"].ToInt();
  // Without the key a fresh object replaces the old data, unlike the tags and achievement ids
  // below, which are kept.
  CustomData = json.Has("custom") ? json["custom"].AsObject() : JSONObject();
  Tags = TextsOr(json["tags"], std::move(Tags));
  AchievementIds = TextsOr(json["achievement_ids"], std::move(AchievementIds));

  if (const auto held = Category.lock()) {
    ReadCategoryFields(json, *held);
    return;
  }
  // A product read alone fills its fields once its category is found.
  const JSONObject fallback = json.Has("category") ? json["category"].AsObject() : JSONObject();
  // The continuation keeps its own handle on the JSON but holds the product weakly, so a pending
  // lookup does not keep a dropped product alive. On a product that no shared pointer owns, the
  // weak pointer is empty and the fields would not be read. A failed lookup leaves them as they
  // were.
  GetCategory(fallback)
      .Then([self = weak_from_this(), json](const std::shared_ptr<ShopCategory>& found) {
        const auto product = self.lock();
        if (product && found) product->ReadCategoryFields(json, *found);
        if (product && !found) product->CategoryFields = JSONObject();
      })
      .Catch([](const engine::Error&) {});
}

void ShopProduct::ReadCategoryFields(const JSONObject& json, const ShopCategory& category) {
  CategoryFields = JSONObject();
  // The category decides which top-level keys count. With the single field "color", {"color":
  // "blue", "size": 2} yields {"color": "blue"}.
  for (const ShopCategory::Field& field : category.Fields) {
    if (const JSONNode value = json[field.Name]) CategoryFields.Set(field.Name, value);
  }
}

JSONObject ShopProduct::ToJSON() const {
  JSONObject json{{"category_id", CategoryId},
                  {"product_id", ProductId},
                  {"level", static_cast<int>(Level)},
                  {"promotion", Promotion},
                  {"icon_url", IconURL},
                  {"name_locale", NameLocale},
                  {"name", Name}};
  // Written only when a map exists, so that none and an empty map stay distinct when the JSON is
  // read again.
  if (Assets) {
    const JSONObject assets;
    for (const auto& [id, asset] : *Assets) assets.Set(id, asset->ToJSON());
    json.Set("assets", assets);
  }
  json.Set("prices", Prices ? Prices->ToJSON() : JSONObject());
  json.Set("quantity", Quantity);
  json.Set("activated", Activated);
  json.Set("notBuyable", NotBuyable);
  json.Set("notInChest", NotInChest);
  json.Set("released", Released);
  json.Set("order", Order);
  json.Set("tags", JSONArray::Of(Tags));
  json.Add("custom", CustomData);
  // The product id under a second key; Init reads "product_id" alone.
  json.Add("sku", ProductId);
  json.Set("achievement_ids", JSONArray::Of(AchievementIds));
  // Flattened to the top level, because that is where ReadCategoryFields looks for them when a
  // clone is read.
  if (CategoryFields) {
    for (const auto& [name, value] : CategoryFields) json.Set(name, value);
  }
  return json;
}

namespace {

// None and an empty object give different results, so a change from one to the other counts as a
// change of the product.
std::optional<std::string> TextOf(const JSONNode& node) {
  if (!node) return std::nullopt;
  return node.Count() == 0 && node.IsObject() ? "{}" : node.ToString();
}

}  // namespace

ShopProduct::Written ShopProduct::Describe() const {
  std::optional<std::string> assets;
  if (Assets) {
    assets.emplace();
    // The content goes in as text, since an asset can be edited in place while the map's pointer
    // stays the same. The price list is copied below for the same reason.
    for (const auto& [id, asset] : *Assets) *assets += id + '\n' + asset->ToString() + '\n';
  }
  // Whatever ToJSON writes must be represented here. A field added there alone could change
  // without the cached text being made again.
  return {.CategoryId = CategoryId,
          .ProductId = ProductId,
          .IconURL = IconURL,
          .NameLocale = NameLocale,
          .Name = Name,
          .Level = Level,
          .Promotion = Promotion,
          .Quantity = Quantity,
          .Order = Order,
          .Activated = Activated,
          .NotBuyable = NotBuyable,
          .NotInChest = NotInChest,
          .Released = Released,
          .Prices = Prices,
          .PriceList = Prices ? Prices->Prices : std::map<CURRENCY, ShopProductPrice>(),
          .Assets = std::move(assets),
          .CustomData = TextOf(CustomData),
          .CategoryFields = TextOf(CategoryFields).value_or(""),
          .Tags = Tags,
          .AchievementIds = AchievementIds};
}

void ShopProduct::AppendCompactJSON(std::string& text) const {
  // Packs and chests write more than this knows of.
  if (typeid(*this) != typeid(ShopProduct)) return JSONBasedClass::AppendCompactJSON(text);
  Written now = Describe();
  // Snapshot and text are replaced together, so they belong to the same state. With Quantity going
  // from 1 to 2 the text is rebuilt, and the next unchanged save reuses it. ToJSON reads the
  // product itself, so moving the snapshot in the same call is harmless.
  if (!_written || !(_written->first == now)) _written.emplace(std::move(now), ToJSON().ToString());
  text += _written->second;
}

Promise<std::shared_ptr<ShopCategory>> ShopProduct::GetCategory(const JSONObject& fallbackJSON) {
  if (const auto category = Category.lock())
    return Promise<std::shared_ptr<ShopCategory>>::Resolved(category);
  // A product that names no category belongs to none.
  if (CategoryId.empty()) return Promise<std::shared_ptr<ShopCategory>>::Resolved(nullptr);
  // Locking the weak pointer passes null for a product that is not shared, where shared_from_this
  // would throw.
  return ShopSDK::GetCategory(CategoryId, false, fallbackJSON, weak_from_this().lock())
      .Then([self = weak_from_this()](const std::shared_ptr<ShopCategory>& category) {
        // The link is remembered, so later calls answer at once for as long as the category lives.
        // A null answer clears it.
        if (const auto product = self.lock()) product->Category = category;
        return category;
      });
}

Promise<sdk::Media::SpritePointer> ShopProduct::GetIcon() const {
  if (IconURL.empty()) {
    return Promise<sdk::Media::SpritePointer>::Rejected(
        engine::Error(VelkorError(ERROR_STATUS::NETWORK_ERROR, "No icon url was found.")));
  }
  return sdk::Media::GetSprite(IconURL);
}

bool ShopProduct::AddAsset(const std::string& key, std::shared_ptr<ShopProductAsset> asset) {
  if (!Assets) Assets = std::make_shared<AssetMap>();
  // A taken key keeps its asset; replacing one needs RemoveAsset first.
  if (Assets->contains(key)) return false;
  Assets->Set(key, std::move(asset));
  return true;
}

// Removing the last asset leaves an empty map, which ToJSON still writes as "assets".
bool ShopProduct::RemoveAsset(const std::string& key) { return Assets && Assets->erase(key); }

std::shared_ptr<ShopProductAsset> ShopProduct::GetAsset(const std::string& key) const {
  if (!Assets) return nullptr;
  const auto* asset = Assets->Find(key);
  return asset ? *asset : nullptr;
}

std::shared_ptr<ShopProductRef> ShopProduct::GetProductRef() const {
  return std::make_shared<ShopProductRef>(CategoryId, ProductId, Quantity);
}

bool ShopProduct::IsSame(const JSONBasedClass& other) const {
  const auto* product = dynamic_cast<const ShopProduct*>(&other);
  return product && product->ProductId == ProductId && product->CategoryId == CategoryId;
}

bool ShopProduct::Update(const JSONBasedClass& other, bool keepUserData) {
  const auto* product = dynamic_cast<const ShopProduct*>(&other);
  if (!product) return false;
  if (product == this) return true;
  CategoryId = product->CategoryId;
  ProductId = product->ProductId;
  Level = product->Level;
  Promotion = product->Promotion;
  IconURL = product->IconURL;
  NameLocale = product->NameLocale;
  Name = product->Name;
  // Both products hold the same map afterwards, so an asset added through one is seen through the
  // other. None in the other product leaves what is here.
  if (product->Assets) Assets = product->Assets;
  if (product->Prices) Prices = product->Prices;
  // A product owned 3 times, merged with a catalogue copy whose count is 0, stays at 3 when the
  // user data is kept and drops to 0 otherwise.
  if (!keepUserData) {
    Quantity = product->Quantity;
    Activated = product->Activated;
  }
  NotBuyable = product->NotBuyable;
  NotInChest = product->NotInChest;
  Released = product->Released;
  Order = product->Order;
  Tags = product->Tags;
  if (product->CategoryFields) CategoryFields = product->CategoryFields;
  if (product->CustomData) CustomData = product->CustomData;
  return true;
}

// Going through the JSON gives the clone its own price and asset objects, which Update would
// share. Without a live category the clone starts its own lookup.
std::shared_ptr<ShopProduct> ShopProduct::Clone() const { return Create(ToJSON(), Category.lock()); }

int ShopProduct::CompareTo(const ShopProduct& other) const {
  const auto key = [](const ShopProduct& product) {
    // Levels compare by name, so EPIC comes before GOLD, then LEGENDARY, then SILVER, which is not
    // the enum's order. Order compares as a number: 2 comes before 10.
    return std::tuple(std::string_view(product.CategoryId), NameOf(product.Level), product.Order,
                      std::string_view(product.ProductId));
  };
  const auto order = key(*this) <=> key(other);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

void ShopProductPack::Init(const JSONObject& json, const std::shared_ptr<ShopCategory>& category) {
  ShopProduct::Init(json, category);
  // The base returns early on absent JSON but cannot stop this method, so the check is repeated to
  // keep the content.
  if (json) Content = ListUnder<ShopProductRef>(json, "content");
}

JSONObject ShopProductPack::ToJSON() const {
  JSONObject json = ShopProduct::ToJSON();
  // None is written as an empty array, so a clone of such a pack holds an empty list instead.
  json.Set("content", Tools::Extensions::JSONExtensions::ConvertIntoJSONArray(
                          Content.value_or(RecordList<ShopProductRef>())));
  return json;
}

bool ShopProductPack::Update(const JSONBasedClass& other) {
  if (!ShopProduct::Update(other, false)) return false;
  const auto* pack = dynamic_cast<const ShopProductPack*>(&other);
  // A plain product, or a pack whose content is none, merges its fields but leaves the content
  // here.
  if (pack && pack->Content) Content = pack->Content;
  return true;
}

std::shared_ptr<ShopProduct> ShopProductPack::Clone() const {
  return Create<ShopProductPack>(ToJSON(), Category.lock());
}

}  // namespace Velkor::Services::MetaGame::Shop
