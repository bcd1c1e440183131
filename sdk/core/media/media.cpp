#include "sdk/core/media/media.h"

#include "engine/core/engine.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/render/sprite.h"
#include "foundation/net/streaming_assets.h"
#include "sdk/core/edition.h"
#include "sdk/core/media/cached_image.h"
#include "sdk/core/media/media_address.h"
#include "sdk/core/request/velkor_error.h"

namespace sdk {
namespace {

using engine::Error;
using Velkor::Tools::Scenix::StreamingAssets;

constexpr double kDownloadSeconds = 60;

struct DownloadPool {
  /// Resolves when the last download that was queued has ended, well or not.
  Promise<> idle = Promise<>::Resolved();
};

SplitUrl RequireSplit(const std::string& url) {
  if (auto split = GetSplittedURL(url)) return *std::move(split);
  throw std::invalid_argument("Wrong url : " + url);
}

std::string RecordPath(const std::string& id) {
  return fmt::format("{}/{}.json", Media::PATH_TO_CACHED_MEDIAS, id);
}

Promise<std::string> Download(const std::string& url) {
  return engine::Http::Download({.url = url, .timeoutSeconds = kDownloadSeconds});
}

Promise<Media::SpritePointer> DownloadSprite(const std::string& url) {
  return Download(url).Then(
      [](const std::string& file) {
        const auto bitmap = engine::Bitmap::Decode(std::vector<std::uint8_t>(file.begin(), file.end()));
        auto sprite = engine::Sprite::Of(std::make_shared<engine::Texture>(bitmap));
        sprite->pivot = {0, 0};
        return sprite;
      },
      [](const Error& error) -> Media::SpritePointer {
        throw Velkor::VelkorError(Velkor::ERROR_STATUS::UNKNOWN_ERROR, error.message());
      });
}

JSONObject DecodeObject(const std::string& text) try {
  if (JSONObject json = JSONNode::Parse(text).AsObject()) return json;
  throw Velkor::Libs::JSON::JSONParseError("Not an object");
} catch (const Velkor::Libs::JSON::JSONParseError&) {
  throw std::runtime_error("Fail decode text to JSONObject format.");
}

/// Absent when the file is missing or unreadable.
Promise<JSONObject> ReadShipped(const std::string& path) {
  return StreamingAssets::GetObject(path).Catch([](const Error&) { return JSONObject(nullptr); });
}

}  // namespace

Promise<Media::SpritePointer> Media::GetSprite(const std::string& url) try {
  if (url.empty()) throw std::invalid_argument("Missing url");
  const std::string address = WithShortMediaHost(url);
  return ReadShipped(RecordPath(RequireSplit(address).id)).Then([address](const JSONObject& record) {
    if (!record) throw std::runtime_error("Not allowed to download distant image: " + address);
    return SpritePointer(CachedImage(record).GetSprite());
  });
} catch (const std::exception&) {
  return Promise<SpritePointer>::Rejected(Error::Current());
}

Promise<Media::SpritePointer> Media::DownloadProfilePictureFacebook(const std::string& facebookId) {
  return GetSprite(fmt::format("{}/{}/picture?type=large", Edition::Current().AddressOf("socialGraphHost"),
                               engine::EncodePathSegment(facebookId)));
}

Promise<Media::SpritePointer> Media::DownloadInPool(const std::string& url) {
  Promise<>& idle = engine::PerEngine<DownloadPool>().idle;
  auto sprite = idle.Then([url] { return DownloadSprite(url); });
  idle = sprite.Catch([](const Error&) {});
  return sprite;
}

Media::SpritePointer Media::CacheImage(const std::string& url, SpritePointer sprite, bool skipLocalWrite) {
  if (sprite && !skipLocalWrite) {
    const SplitUrl split = RequireSplit(WithShortMediaHost(url));
    StreamingAssets::SaveObject(RecordPath(split.id), CachedImage(split.suffix, sprite).ToJSON());
  }
  return sprite;
}

void Media::RemoveImage(const std::string& url) {
  StreamingAssets::RemoveFile(RecordPath(RequireSplit(WithShortMediaHost(url)).id));
}

Media::BundleInfos Media::GetAssetBundleInfos(const std::string& url) {
  const std::string id = RequireSplit(url).id;
  const std::size_t slash = id.rfind('/');
  if (slash == std::string::npos) throw std::invalid_argument("Wrong url : " + url);
  return {id.substr(0, slash), id.substr(slash + 1)};
}

Promise<JSONObject> Media::GetJSONFile(const std::string& url) try {
  const auto [key, id] = GetAssetBundleInfos(url);
  const std::string path = RecordPath(key + '/' + id);
  return ReadShipped(path).Then([url, path](const JSONObject& shipped) {
    if (shipped) return Promise<JSONObject>::Resolved(shipped);
    return Download(url).Then(DecodeObject).Then([path](const JSONObject& json) {
      StreamingAssets::SaveObject(path, json);
      return json;
    });
  });
} catch (const std::exception&) {
  return Promise<JSONObject>::Rejected(Error::Current());
}

}  // namespace sdk
