/*
 * Tests how pictures, asset bundles and JSON files are found for an address. The address is turned
 * into a path in the shipped package; bundles and JSON files that aren't there are downloaded,
 * while sprites are refused. A separate queue downloads pictures one after another. Request counts
 * show when a shipped or kept copy was used instead of the network.
 */
#include "sdk/core/media/media.h"

#include "engine/assets/asset_bundle.h"
#include "engine/render/sprite.h"
#include "sdk/core/media/cached_image.h"
#include "tests/sdk/core/backend_test.h"

namespace sdk {
namespace {

using Medias = BackendTest;

const engine::Bitmap kPicture({3, 2}, engine::kWhite);

// The single entry's name tells a test which bundle it was given.
std::string BundleOf(const std::string& name) { return engine::BundleArchive::Pack({{name, "text"}}); }

TEST_F(Medias, SpritesComeOnlyFromRecordsBelowTheMediaFolder) {
  const CachedImage image("", engine::Sprite::Of(std::make_shared<engine::Texture>(kPicture)));
  const std::string record = "[" + image.ToString() + "]";
  // The first path part of the storage address moves into the folder name, so "/media/hat.png" is
  // found here. The dot in the query "v=1.2" must not be taken for the start of the extension.
  Ship("medias/media.velkor.invalid/hat.json", record);
  // A valid record, so that the addresses with ".." fail because they are refused. Unchecked,
  // "medias/a.b/../../outside.json" would lead here.
  Ship("outside.json", record);
  Ship("medias/a.b/broken.json", R"([{"image64": "AAAA"}])");

  const auto sprite = Await(Media::GetSprite("https://storage.eu-west.velkor.invalid/media/hat.png?v=1.2"));
  EXPECT_EQ(sprite->texture->size(), kPicture.size());
  EXPECT_EQ(AwaitError(Media::GetSprite("")), "Missing url");
  for (const std::string url :
       {"hat.png", "https://host", "https://a.b/../../outside.png", "https://../outside.png"}) {
    EXPECT_EQ(AwaitError(Media::GetSprite(url)), "Wrong url : " + url);
  }
  EXPECT_EQ(AwaitError(Media::GetSprite(server.url("/a.png"))),
            "Not allowed to download distant image: " + server.url("/a.png"));
  const auto broken = Media::GetSprite("https://a.b/broken.png");
  AwaitError(broken);
  EXPECT_TRUE(broken.error().As<engine::ImageError>());
}

TEST_F(Medias, ABundleIsShippedOrElseDownloadedOnce) {
  Ship("medias/a.b/hats/v1.assetbundle", BundleOf("media.txt"));
  Ship("AssetBundles/Android/caps.assetbundle", BundleOf("android.txt"));
  EXPECT_TRUE(Await(Media::GetAssetBundle("https://a.b/hats/v1.zip"))->Contains("media.txt"));
  // No shipped path matches v2 of the caps, so the platform's folder answers by the bundle's name,
  // whatever the version.
  EXPECT_TRUE(Await(Media::GetAssetBundle("https://a.b/caps/v2.zip"))->Contains("android.txt"));
  EXPECT_THAT(AwaitError(Media::GetAssetBundle("file:///etc/passwd.zip")),
              testing::HasSubstr("http and https"));

  const std::string url = server.url("/shoes/v3.zip");
  const std::string key = Media::GetAssetBundleInfos(url).key;
  server.Answer("*", {BundleOf("download.txt")});
  // A second call during the download gets the same promise, so one request serves both.
  EXPECT_EQ(Media::GetAssetBundle(url), Media::GetAssetBundle(url));
  Await(Media::GetAssetBundle(url));
  Restart();
  const auto kept = Await(Media::GetAssetBundle(url));
  EXPECT_EQ(targets().size(), 1u);
  EXPECT_EQ(Velkor::DataCache::GetJSONObject("ASSET_VERSIONS_CACHE_KEY")["a.b/caps"].ToText(), "v2");

  // Removing the version also unloads the bundle: the handle still held is empty, and the next
  // call downloads again.
  Media::RemoveAssetBundleVersionName(key);
  EXPECT_FALSE(kept->Contains("download.txt"));
  EXPECT_TRUE(Await(Media::GetAssetBundle(url))->Contains("download.txt"));
  EXPECT_EQ(targets().size(), 2u);
  // The MD5 digest of "abc" begins 90 01 50 98.
  EXPECT_EQ(Media::VersionOf("abc"), static_cast<int>(0x98500190));
}

TEST_F(Medias, QueuedDownloadsGoOnAfterOneThatFails) {
  const auto png = kPicture.EncodePng();
  server.Answer("/text.png", {"no image"});
  server.Answer("/good.png", {{png.begin(), png.end()}});
  const auto missing = Media::DownloadInPool(server.url("/missing.png"));
  const auto text = Media::DownloadInPool(server.url("/text.png"));
  EXPECT_EQ(Await(Media::DownloadInPool(server.url("/good.png")))->pivot, engine::Vec2(0));
  EXPECT_EQ(AwaitCode(missing), -1);
  // Needs no wait: the queue keeps its order, so this download had ended before the good one.
  EXPECT_TRUE(text.rejected());
  EXPECT_THAT(targets(), testing::ElementsAre("/missing.png", "/text.png", "/good.png"));
}

TEST_F(Medias, AJsonFileIsShippedOrElseDownloaded) {
  // A shipped file wraps its object in a list. A download must be the bare object, which is why
  // "[2]" fails below.
  Ship("medias/a.b/level.json", R"([{"n": 1}])");
  server.Answer("/level.json", {R"({"n": 2})"});
  server.Answer("/list.json", {"[2]"});
  EXPECT_EQ(Await(Media::GetJSONFile("https://a.b/level.json"))["n"].ToInt(), 1);
  EXPECT_EQ(Await(Media::GetJSONFile(server.url("/level.json")))["n"].ToInt(), 2);
  EXPECT_EQ(AwaitError(Media::GetJSONFile(server.url("/list.json"))),
            "Fail decode text to JSONObject format.");
}

}  // namespace
}  // namespace sdk
