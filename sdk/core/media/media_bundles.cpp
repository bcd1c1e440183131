// The media loader's asset bundles.
#include <array>
#include <map>

#include <openssl/evp.h>

#include "engine/assets/bundle_cache.h"
#include "engine/core/engine.h"
#include "foundation/cache/data_cache.h"
#include "foundation/net/streaming_assets.h"
#include "sdk/core/media/media.h"
#include "sdk/core/media/media_address.h"

namespace sdk {
namespace {

using engine::Error;
using Velkor::DataCache;
using Velkor::Tools::Scenix::StreamingAssets;
using BundleLoad = Promise<Media::BundlePointer>;

struct Bundles {
  /// By asset key. A resolved one is what keeps its bundle loaded.
  std::map<std::string, BundleLoad> loads;
  /// The id that each key was last loaded with, in any run.
  JSONObject versions = DataCache::GetJSONObject(Media::ASSET_VERSIONS_CACHE_KEY).ShallowCopy();
};

Bundles& bundles() { return engine::PerEngine<Bundles>(); }

BundleLoad Load(const std::string& url, const Media::BundleInfos& infos) {
  const std::string name = infos.key.substr(infos.key.rfind('/') + 1);
  return StreamingAssets::GetAssetBundle(
             fmt::format("{}/{}/{}.assetbundle", Media::PATH_TO_CACHED_MEDIAS, infos.key, infos.id))
      .Catch([name](const Error&) {
        return StreamingAssets::GetAssetBundle("AssetBundles/Android/" + name + ".assetbundle");
      })
      .Catch([url, infos](const Error&) {
        return engine::BundleCache::Load(infos.key, url, Media::VersionOf(infos.id));
      })
      .Then([infos](const Media::BundlePointer& bundle) {
        bundles().versions.Add(infos.key, infos.id);
        DataCache::CacheJSONObject(Media::ASSET_VERSIONS_CACHE_KEY, bundles().versions);
        return bundle;
      });
}

}  // namespace

BundleLoad Media::GetAssetBundle(const std::string& url) try {
  if (url.empty()) throw std::invalid_argument("Missing url");
  const std::string address = WithShortMediaHost(url);
  const BundleInfos infos = GetAssetBundleInfos(address);
  auto& loads = bundles().loads;
  if (!loads.contains(infos.key)) loads.emplace(infos.key, Load(address, infos));
  return loads.at(infos.key);
} catch (const std::exception&) {
  return BundleLoad::Rejected(Error::Current());
}

void Media::RemoveAssetBundleVersionName(const std::string& assetKey) {
  const auto load = bundles().loads.extract(assetKey);
  if (load && load.mapped().resolved()) load.mapped().value()->Unload();
  engine::BundleCache::ClearAllVersions(assetKey);
}

int Media::VersionOf(std::string_view assetId) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  if (!EVP_Digest(assetId.data(), assetId.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  return digest[0] | digest[1] << 8 | digest[2] << 16 | digest[3] << 24;
}

}  // namespace sdk
