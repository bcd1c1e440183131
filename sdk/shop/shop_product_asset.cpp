/*
 * Reads and writes one media entry of a product and loads the file it names. Each address is
 * optional, and asking for a kind that has none rejects the promise without calling the media
 * loader.
 */
#include "sdk/shop/shop_product_asset.h"

namespace Velkor::Services::MetaGame::Shop {

void ShopProductAsset::Init(const JSONObject& json) {
  Width = json["width"].ToInt();
  Height = json["height"].ToInt();
  URLJson = json["json"].ToTextOrNone();
  URLImage = json["image"].ToTextOrNone();
  URLAssetBundle = json["assetbundle"].ToTextOrNone();
}

void ShopProductAsset::Init(const JSONObject& json, const std::string& id) {
  Init(json);
  // The id is the entry's key in the product's "assets" object. ToJSON does not write it, so
  // whoever stores the asset must keep the key.
  AssetId = id;
}

JSONObject ShopProductAsset::ToJSON() const {
  JSONObject json;
  // A size of 0 stands for not given and is left out.
  if (Width != 0) json.Set("width", Width);
  if (Height != 0) json.Set("height", Height);
  json.Add("json", URLJson);
  json.Add("image", URLImage);
  json.Add("assetbundle", URLAssetBundle);
  return json;
}

Promise<sdk::Media::BundlePointer> ShopProductAsset::GetAssetBundle() const {
  if (!URLAssetBundle)
    return Promise<sdk::Media::BundlePointer>::Rejected(engine::Error("This asset is not an AssetBundle."));
  return sdk::Media::GetAssetBundle(*URLAssetBundle);
}

Promise<sdk::Media::SpritePointer> ShopProductAsset::GetSprite() const {
  if (!URLImage)
    return Promise<sdk::Media::SpritePointer>::Rejected(engine::Error("This asset has not a image."));
  return sdk::Media::GetSprite(*URLImage);
}

Promise<JSONObject> ShopProductAsset::GetJSON() const {
  if (!URLJson) return Promise<JSONObject>::Rejected(engine::Error("This asset has not a json."));
  return sdk::Media::GetJSONFile(*URLJson);
}

}  // namespace Velkor::Services::MetaGame::Shop
