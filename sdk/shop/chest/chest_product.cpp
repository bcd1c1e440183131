/*
 * Turns a chest's draws into nested records and back. Reading goes from the product inwards: the
 * base class takes its own keys, then the list of draws is built, and a draw builds its weighted
 * categories and level weights. Subclasses share this path through `ReadChest`.
 */
#include "sdk/shop/chest/chest_product.h"

namespace Velkor::Services::MetaGame::Chest {

void Probability::Init(const JSONObject& json) {
  CategoryId = json["category_id"].ToText();
  Quantity = json["quantity"].ToInt();
  ItemProbability = json["probability"].ToInt();
}

JSONObject Probability::ToJSON() const {
  return {{"category_id", CategoryId}, {"quantity", Quantity}, {"probability", ItemProbability}};
}

void ChestElement::Init(const JSONObject& json) {
  Items = Tools::Extensions::JSONExtensions::ConvertIntoList<Probability>(json["type"].AsArray().DeepCopy());
  // Reading twice into one element would otherwise append the new weights to the old.
  LevelProbabilities.clear();
  for (const JSONNode& weight : json["level"].AsArray()) LevelProbabilities.push_back(weight.ToInt());
  // Grows but does not cut: {5, 3} becomes {5, 3, 0, 0}, and five weights stay five.
  if (LevelProbabilities.size() < 4) LevelProbabilities.resize(4, 0);
}

JSONObject ChestElement::ToJSON() const {
  return {{"type", Tools::Extensions::JSONExtensions::ConvertIntoJSONArray(Items)},
          {"level", JSONArray::Of(LevelProbabilities)}};
}

void ChestProduct::Init(const JSONObject& json, const std::shared_ptr<ShopCategory>& category) {
  ReadChest(json, category);
}

void ChestProduct::ReadChest(const JSONObject& json, const std::shared_ptr<ShopCategory>& category) {
  ShopProduct::Init(json, category);
  // Absent JSON reaches the base class, but leaves the draws and the time as they were.
  if (!json) return;
  ChestElements = ListUnder<ChestElement>(json, "probabilities");
  ActivationTime = json["activationTime"].ToInt();
}

JSONObject ChestProduct::ToJSON() const {
  JSONObject json = ShopProduct::ToJSON();
  json.Set("probabilities", Tools::Extensions::JSONExtensions::ConvertIntoJSONArray(
                                ChestElements.value_or(RecordList<ChestElement>())));
  json.Set("activationTime", ActivationTime);
  return json;
}

}  // namespace Velkor::Services::MetaGame::Chest
