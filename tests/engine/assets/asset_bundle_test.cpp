/*
 * Packs small archives in memory and checks what comes back out of them. The entry and download
 * tests run on the engine fixture because loads are awaited. The two archive tests work on plain
 * strings, damaging the packed bytes before unpacking.
 */
#include "engine/assets/asset_bundle.h"

#include "engine/assets/bundle_cache.h"
#include "engine/render/sprite.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace engine {
namespace {

using AssetBundleTest = EngineTest;

TEST_F(AssetBundleTest, AnEntryLoadsOnlyAsWhatItIs) {
  const auto png = Bitmap({3, 2}, kWhite).EncodePng();
  const auto file = host().dataFolder() / "hats";
  WriteFile(file, BundleArchive::Pack(
                      {{"name.txt", "Hat"}, {"hat.png", {png.begin(), png.end()}}, {"bad.png", "?"}}));
  const auto bundle = Await(AssetBundle::LoadFromFile(file));

  EXPECT_EQ(*bundle->Load<std::string>("name.txt"), "Hat");
  EXPECT_EQ(*bundle->Load<AssetBundle::Bytes>("hat.png"), png);
  const auto sprite = Await(bundle->LoadAsync<Sprite>("hat.png"));
  EXPECT_EQ(sprite->texture->size(), IVec2(3, 2));
  // The sprite and a separate load of the texture must share one texture object.
  EXPECT_EQ(sprite->texture, bundle->Load<Texture>("hat.png"));
  EXPECT_FALSE(bundle->Load<Sprite>("name.txt"));
  EXPECT_FALSE(bundle->Load<Texture>("bad.png"));
  EXPECT_FALSE(bundle->Load<std::string>("missing.txt"));
}

TEST(BundleArchive, DamageNeverYieldsOtherBytes) {
  const std::string text = "a few words, a few words, a few words";
  const std::string archive = BundleArchive::Pack({{"a.txt", text}});
  // A cut archive must throw at each length, from 0 to one byte short. A changed byte may also go
  // unnoticed, as long as the text still comes out intact.
  for (std::size_t i = 0; i < archive.size(); ++i) {
    EXPECT_THROW(BundleArchive::Unpack(std::string_view(archive).substr(0, i)), BundleError)
        << "cut at " << i;
    std::string damaged = archive;
    // XOR with a value other than zero changes the byte whatever it was.
    damaged[i] ^= 0x55;
    try {
      EXPECT_EQ(BundleArchive::Unpack(damaged).begin()->second, text) << "byte " << i;
    } catch (const BundleError&) {
      continue;
    }
  }
}

TEST(BundleArchive, AnEntryThatClaimsAGigabyteIsRefusedUnread) {
  std::string archive = BundleArchive::Pack({{"a.txt", "a"}});
  constexpr std::size_t kTopByteOfSize = 27;
  // In a ZIP central directory header, bytes 24 to 27 hold the unpacked size, lowest byte first.
  // Setting the top one to 0x40 claims 0x40000000 bytes, which is one gigabyte.
  archive[archive.find("PK\1\2") + kTopByteOfSize] = 0x40;
  EXPECT_THAT([&] { BundleArchive::Unpack(archive); },
              testing::ThrowsMessage<BundleError>(testing::HasSubstr("too large")));
}

TEST_F(AssetBundleTest, ADownloadIsKeptByAddressAndVersion) {
  LoopbackServer server;
  const auto load = [&](int version) { return BundleCache::Load("hats", server.url("/hats"), version); };
  server.Answer("/hats", {.body = "<html>"});
  EXPECT_EQ(AwaitError(load(1)), "The asset bundle is not an archive");
  // The failed load must not be kept: version 1 is asked for again, which makes two requests.
  server.Answer("/hats", {.body = BundleArchive::Pack({{"a.txt", "a"}})});
  Await(load(1));

  StartEngine();
  EXPECT_TRUE(Await(load(1))->Contains("a.txt"));
  // The restarted engine finds version 1 already stored, so the count stays at 2. Version 2 then
  // makes the third request, and version 1, once cleared, the fourth.
  EXPECT_EQ(server.requests().size(), 2u);
  Await(load(2));
  BundleCache::ClearAllVersions("hats");
  Await(load(1));
  EXPECT_EQ(server.requests().size(), 4u);
}

}  // namespace
}  // namespace engine
