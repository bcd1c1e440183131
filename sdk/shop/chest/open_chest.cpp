/*
 * Builds an opened chest from a chest at hand or from nested JSON, passing the chest's part
 * through `ReadChest` in both cases.
 */
#include "sdk/shop/chest/open_chest.h"

namespace Velkor::Services::MetaGame::Chest {

std::shared_ptr<OpenChest> OpenChest::Create(const ChestProduct& chest,
                                             RecordList<Shop::OfferedProduct> content) {
  auto open = std::make_shared<OpenChest>();
  // The qualified call skips overrides, so a `UserChest` passes on its product and draws without
  // its ownership keys or timer.
  open->ReadChest(chest.ChestProduct::ToJSON(), chest.Category.lock());
  open->Content = std::move(content);
  return open;
}

void OpenChest::Init(const JSONObject& json, const std::shared_ptr<ShopCategory>& category) {
  // With no JSON there is no "chest" to look into, and `Content` keeps its value.
  if (!json) return ReadChest(json, category);
  ReadChest(json["chest"].AsObject(), category);
  Content = Tools::Extensions::JSONExtensions::ConvertIntoList<Shop::OfferedProduct>(
      json["content"].AsArray().DeepCopy());
}

JSONObject OpenChest::ToJSON() const {
  JSONObject json = ChestProduct::ToJSON();
  json.Set("content", Tools::Extensions::JSONExtensions::ConvertIntoJSONArray(Content));
  return json;
}

}  // namespace Velkor::Services::MetaGame::Chest
