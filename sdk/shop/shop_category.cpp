/*
 * Reads a category from stored or backend JSON, makes its products, writes it back, merges newer
 * copies into it and picks products out of it. Backend data goes through InitWithProducts, which
 * rebuilds the stored form and passes it to Init; Init reads the category's own properties and
 * then its products. Reading replaces the product list, while Update and AddProduct merge into the
 * products already there. The queries return new containers that share the category's product
 * objects, so a change made through a result shows in the category.
 */
#include "sdk/shop/shop_category.h"

#include <algorithm>

#include "foundation/core/hullan_log.h"
#include "sdk/shop/chest/chest_product.h"

namespace Velkor::Services::MetaGame::Shop {
namespace {

using foundation::HullanLog;
using foundation::LogSource;

// A letter's position is the number of its TYPE, so the order here must match that enum. "N" is at
// position 1 and is read as the TYPE with value 1.
constexpr std::string_view kFieldLetters = "SNBLMF";

}  // namespace

void ShopCategory::Field::Init(const JSONObject& json) {
  const std::string letter = json["type"].ToText();
  // The size test is needed because find also accepts an empty text, at position 0, and a longer
  // run such as "NB", at position 1. An unknown letter leaves Type as it was.
  if (const auto position = kFieldLetters.find(letter);
      letter.size() == 1 && position != std::string_view::npos) {
    Type = static_cast<TYPE>(position);
  }
  Name = json["name"].ToText();
}

JSONObject ShopCategory::Field::ToJSON() const {
  JSONObject json{{"name", Name}};
  // A Type beyond the letters is written without "type" rather than reading past the end.
  if (const auto position = static_cast<std::size_t>(Type); position < kFieldLetters.size()) {
    json.Set("type", std::string(1, kFieldLetters[position]));
  }
  return json;
}

void ShopCategory::Init(const JSONObject& json) {
  if (!json) return;
  // Products without a category id mean that the description has to come from the first product.
  // InitWithProducts calls Init again, this time with an id, so this branch is not taken twice.
  if (!json["category_id"] && json["products"]) {
    if (json["products"].IsArray()) InitWithProducts(json["products"].AsArray());
    return;
  }
  // Must be set before the products are read, because MakeProduct chooses their class by it.
  CategoryId = json["category_id"].ToText();
  IconURL = json["icon_url"].ToText();
  NameLocale = json["name_locale"].ToText();
  Name = json["name"].ToText();
  IsComplete = json["is_complete"].ToBool();
  HasAssets = json["hasAssets"].ToBool();
  Buyable = json["buyable"].ToBool();
  Consommable = json["consommable"].ToBool();
  Activable = json["activable"].ToBool();
  MultiActivations = json["multiActivations"].ToInt();
  MultiOwnership = json["multiOwnership"].ToBool();
  Stacked = json["stacked"].ToBool();
  IsCustomizable = json["isCustomizable"].ToBool();
  InChest = json["inChest"].ToBool();
  // Missing fields clear the list, while a value that is not an array leaves the old list in
  // place.
  if (!json.Has("fields")) {
    Fields.clear();
  } else if (const JSONNode fields = json["fields"]; fields.IsArray()) {
    Fields.clear();
    for (const JSONNode& field : fields.AsArray()) Fields.emplace_back(field.AsObject());
  }

  // Products already held are dropped, not merged; objects kept elsewhere live on but no longer
  // belong to this map.
  Products.clear();
  if (!json.Has("products")) {
    // The value read from "is_complete" survives only when "products" is present but not an array.
    // With no products key, or with an array, the category ends up complete.
    IsComplete = true;
    return;
  }
  const JSONNode products = json["products"];
  if (!products.IsArray()) return;
  for (const JSONNode& element : products.AsArray()) {
    if (!element.IsObject()) continue;
    const JSONObject product = element.AsObject();
    Products.Set(product["product_id"].ToText(), MakeProduct(product));
  }
  IsComplete = true;
}

std::shared_ptr<ShopProduct> ShopCategory::MakeProduct(const JSONObject& json) {
  // Null when no shared_ptr owns the category yet, as during its constructor; the products are
  // then made without a category.
  const auto self = weak_from_this().lock();
  if (CategoryId == PACKS) return ShopProduct::Create<ShopProductPack>(json, self);
  if (CategoryId == CHESTS) return ShopProduct::Create<Chest::ChestProduct>(json, self);
  return ShopProduct::Create(json, self);
}

void ShopCategory::InitWithProducts(const JSONArray& productsArray) {
  if (productsArray.Count() == 0) return;
  // A copy, so that the products' own JSON stays as it came.
  const JSONNode category = JSONNode::Parse(productsArray[0]["category"].ToString());
  // Without an id, reading it would come back here for ever.
  if (!category.IsObject() || !category["category_id"]) {
    HullanLog::Log(LogSource::Shop, "Failed to parse the category json");
    return;
  }
  category.Set("products", productsArray);
  Init(category.AsObject());
}

JSONObject ShopCategory::ToJSON() const {
  const JSONArray products;
  for (const auto& [id, product] : Products) products.Add(product->ToJSON());
  const JSONObject json = Head();
  json.Set("products", products);
  // Added after the products, so the keys come in the same order as in AppendCompactJSON.
  for (const auto& [key, value] : Tail()) json.Set(key, value);
  return json;
}

void ShopCategory::AppendCompactJSON(std::string& text) const {
  // The head's closing brace and the tail's opening one make way for the products.
  std::string head = Head().ToString();
  head.pop_back();
  text += head;
  // A head of only "{" would need no comma before the products. Here the text runs
  // {"category_id":"skins",...,"products":[ and then the products.
  text += head.size() > 1 ? ",\"products\":[" : "\"products\":[";
  bool first = true;
  for (const auto& [id, product] : Products) {
    if (!std::exchange(first, false)) text += ',';
    product->AppendCompactJSON(text);
  }
  text += "],";
  // Dropping the tail's opening brace joins its keys to the object, and its closing brace ends it.
  // The comma above relies on the tail having at least one key. The view is used while the
  // temporary text it points into still exists.
  text += std::string_view(Tail().ToString()).substr(1);
}

JSONObject ShopCategory::Head() const {
  return {{"category_id", CategoryId}, {"icon_url", IconURL}, {"name_locale", NameLocale}, {"name", Name}};
}

// A property has to be named here, in Init and in Update to survive storing, reading and merging
// alike.
JSONObject ShopCategory::Tail() const {
  return {{"is_complete", IsComplete},
          {"hasAssets", HasAssets},
          {"buyable", Buyable},
          {"consommable", Consommable},
          {"activable", Activable},
          {"multiActivations", MultiActivations},
          {"multiOwnership", MultiOwnership},
          {"stacked", Stacked},
          {"isCustomizable", IsCustomizable},
          {"inChest", InChest},
          {"fields", Tools::Extensions::JSONExtensions::ConvertIntoJSONArray(Fields)}};
}

bool ShopCategory::IsSame(const JSONBasedClass& other) const {
  const auto* category = dynamic_cast<const ShopCategory*>(&other);
  // Only the id counts, so two categories with different contents but one id are the same.
  return category && category->CategoryId == CategoryId;
}

bool ShopCategory::Update(const JSONBasedClass& other, bool keepUserData) {
  const auto* category = dynamic_cast<const ShopCategory*>(&other);
  if (!category) return false;
  if (category == this) return true;
  // An empty text means that the other side has no value, so "Hats" stays when "" comes in. The
  // flags and fields below have no such test and are overwritten even by false or an empty list.
  const auto takeText = [](std::string& field, const std::string& value) {
    if (!value.empty()) field = value;
  };
  takeText(CategoryId, category->CategoryId);
  takeText(IconURL, category->IconURL);
  takeText(NameLocale, category->NameLocale);
  takeText(Name, category->Name);
  HasAssets = category->HasAssets;
  Buyable = category->Buyable;
  Consommable = category->Consommable;
  Activable = category->Activable;
  MultiActivations = category->MultiActivations;
  MultiOwnership = category->MultiOwnership;
  Stacked = category->Stacked;
  IsCustomizable = category->IsCustomizable;
  InChest = category->InChest;
  Fields = category->Fields;
  // Products missing from the other category stay, so a merge does not remove any. IsComplete and
  // CompleteLevels are not merged either.
  for (const auto& [id, product] : category->Products) AddProduct(product, keepUserData);
  return true;
}

bool ShopCategory::AddProduct(const std::shared_ptr<ShopProduct>& product, bool keepUserData) {
  if (const auto* present = Products.Find(product->ProductId)) {
    // The qualified call runs the base class's Update even for a pack or a chest, so what a
    // subclass adds is not merged here. WritePack therefore merges a pack's own content itself.
    return (*present)->ShopProduct::Update(*product, keepUserData);
  }
  // The category shares the caller's object instead of copying it.
  Products.Set(product->ProductId, product);
  return true;
}

void ShopCategory::AddCompletedLevel(LEVELS level) {
  // Each level is listed once, however often it is completed.
  if (!IsLevelComplete(level)) CompleteLevels.push_back(level);
}

bool ShopCategory::IsLevelComplete(LEVELS level) const {
  return std::ranges::count(CompleteLevels, level) > 0;
}

RecordList<ShopProduct> ShopCategory::GetActiveProducts() const {
  RecordList<ShopProduct> active;
  for (const auto& [id, product] : Products) {
    if (product->Activated) active.push_back(product);
  }
  return active;
}

namespace {

template <class Keep>
RecordMap<ShopProduct> Select(const RecordMap<ShopProduct>& products, Keep keep) {
  // Products are visited in the category's order, and the results hold the same objects rather
  // than copies.
  RecordMap<ShopProduct> kept;
  for (const auto& [id, product] : products) {
    if (keep(*product)) kept.Set(id, product);
  }
  return kept;
}

}  // namespace

RecordMap<ShopProduct> ShopCategory::GetOwnedProducts() const {
  return Select(Products, [](const ShopProduct& product) { return product.Quantity > 0; });
}

RecordMap<ShopProduct> ShopCategory::ExtractLevel(LEVELS level) const {
  return Select(Products, [level](const ShopProduct& product) { return product.Level == level; });
}

RecordMap<ShopProduct> ShopCategory::ExtractTag(const std::string& tag) const {
  return Select(Products,
                [&tag](const ShopProduct& product) { return std::ranges::count(product.Tags, tag) > 0; });
}

foundation::OrderedMap<RecordMap<ShopProduct>> ShopCategory::GroupByTag() const {
  foundation::OrderedMap<RecordMap<ShopProduct>> groups;
  for (const auto& [id, product] : Products) {
    // A product tagged "a" and "b" appears in both groups, and one without tags in none. A
    // repeated tag adds nothing, since each group is keyed by product id.
    for (const std::string& tag : product->Tags) groups[tag].Set(id, product);
  }
  return groups;
}

RecordList<ShopProduct> ShopCategory::GetOrderedProducts() const {
  RecordList<ShopProduct> ordered;
  for (const auto& [id, product] : Products) ordered.push_back(product);
  // A stable sort keeps products that compare as equal in the category's order, so the result does
  // not vary between calls.
  std::ranges::stable_sort(ordered, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
  return ordered;
}

}  // namespace Velkor::Services::MetaGame::Shop
