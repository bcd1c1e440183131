#pragma once

#include <optional>
#include <string>

#include "sdk/core/media/media.h"
#include "sdk/core/names.h"

namespace Velkor::Services::MetaGame::Shop {

/// One media file of a product: an image, a JSON file or an asset bundle, with the picture's size. The
/// product's "assets" object holds them by id.
class ShopProductAsset final : public JSONBasedClass {
 public:
  ShopProductAsset() = default;

  /// The key under which the product holds it.
  std::string AssetId;
  int Width = 0;
  int Height = 0;
  // None when not given; an empty address counts as given, and the media loader refuses it.
  std::optional<std::string> URLJson;
  std::optional<std::string> URLImage;
  std::optional<std::string> URLAssetBundle;

  bool HasJSON() const { return URLJson.has_value(); }
  bool HasImage() const { return URLImage.has_value(); }
  bool HasAssetBundle() const { return URLAssetBundle.has_value(); }

  void Init(const JSONObject& json) override;
  void Init(const JSONObject& json, const std::string& id) override;
  JSONObject ToJSON() const override;

  Promise<sdk::Media::BundlePointer> GetAssetBundle() const;
  Promise<sdk::Media::SpritePointer> GetSprite() const;
  Promise<JSONObject> GetJSON() const;
};

}  // namespace Velkor::Services::MetaGame::Shop
