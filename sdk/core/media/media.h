#pragma once

#include <memory>
#include <string>

#include "sdk/core/names.h"

namespace engine {
class AssetBundle;
struct Sprite;
}  // namespace engine

namespace sdk {

/// Turns the media addresses of backend records into sprites, bundles and JSON. Each load looks first among
/// the shipped files, under "medias/" and the address's host and path.
class Media {
 public:
  using SpritePointer = std::shared_ptr<engine::Sprite>;
  using BundlePointer = std::shared_ptr<engine::AssetBundle>;

  /// "https://host/hats/v2.assetbundle" has the key "host/hats" and the id "v2".
  struct BundleInfos {
    std::string key;
    std::string id;
  };

  static constexpr const char* PATH_TO_CACHED_MEDIAS = "medias";
  static constexpr const char* ASSET_VERSIONS_CACHE_KEY = "ASSET_VERSIONS_CACHE_KEY";

  /// Shipped images only, decoded anew on each call.
  static Promise<SpritePointer> GetSprite(const std::string& url);
  static Promise<SpritePointer> DownloadProfilePicture(const std::string& url) { return GetSprite(url); }
  static Promise<SpritePointer> DownloadProfilePictureFacebook(const std::string& facebookId);
  /// Downloads an image once those asked for before it have ended. Its pivot is the bottom left corner.
  static Promise<SpritePointer> DownloadInPool(const std::string& url);
  /// For the authoring tools, which alone can change the shipped files.
  static SpritePointer CacheImage(const std::string& url, SpritePointer sprite, bool skipLocalWrite = false);
  static void RemoveImage(const std::string& url);

  /// Shipped, kept from an earlier download, or downloaded. All callers of one key share one load and its
  /// outcome.
  static Promise<BundlePointer> GetAssetBundle(const std::string& url);
  /// Throws for a wrong address.
  static BundleInfos GetAssetBundleInfos(const std::string& url);
  /// Unloads the bundle and removes its downloads, so that the next call loads it afresh.
  static void RemoveAssetBundleVersionName(const std::string& assetKey);
  /// The version that a download is kept under: the start of the id's MD5 digest.
  static int VersionOf(std::string_view assetId);

  /// Shipped, or else downloaded.
  static Promise<JSONObject> GetJSONFile(const std::string& url);
};

}  // namespace sdk
