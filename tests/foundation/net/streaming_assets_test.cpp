/*
 * Checks which file a name leads to below the "streaming" folder and what reading it gives. The
 * fixture makes a temporary folder the host's assets, Ship puts files into it, and Await or
 * AwaitError takes the result or the error from the returned promise. The last test replaces the
 * folder with a server's address, so the same calls go over HTTP.
 */
#include "foundation/net/streaming_assets.h"

#include "engine/assets/asset_bundle.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace Velkor::Tools::Scenix {
namespace {

using foundation::ENVIRONMENT;
using testing::StartsWith;

class Streaming : public EngineTest {
 protected:
  Streaming() { host().assets = package.path(); }

  void Ship(const std::string& name, std::string_view content) {
    engine::WriteFile(package.path() / "streaming" / name, content);
  }

  engine::TemporaryFolder package;
};

TEST_F(Streaming, NamesAreMappedByEnvironment) {
  // Each file contains its own name, so the text that comes back proves which file was opened. Of
  // these names only shop.json gets the STAGE_ prefix.
  for (const auto& [name, file] : {std::pair{"shop.json", "STAGE_shop.json"},
                                   {"medias/shop.json", "medias/shop.json"},
                                   {"symbols.json", "symbols.json"}}) {
    Ship(file, file);
    EXPECT_EQ(Await(StreamingAssets::GetFile(name, ENVIRONMENT::STAGE)), file);
  }
  // Without an environment the plain name is looked up, and only STAGE_shop.json and
  // medias/shop.json were shipped.
  EXPECT_EQ(AwaitError(StreamingAssets::GetFileBytes("shop.json")),
            "Cannot find " + package.path().string() + "/streaming/shop.json.");
}

TEST_F(Streaming, AnObjectIsTheFirstElementOfAnArray) {
  // An array without an object in front gives null, as does a bare object; only text that fails to
  // parse as a container is an error.
  for (const auto& [content, object] : {std::pair{R"([{"a":1},{}])", R"({"a":1})"},
                                        {"[]", "null"},
                                        {"[1]", "null"},
                                        {R"({"a":1})", "null"}}) {
    Ship("data.json", content);
    EXPECT_EQ(Await(StreamingAssets::GetObject("data.json")).ToString(), object) << content;
  }
  for (const char* content : {"", "word", "[]]"}) {
    Ship("data.json", content);
    EXPECT_NE(AwaitError(StreamingAssets::GetObject("data.json")), "(resolved)") << content;
  }
}

TEST_F(Streaming, NoNameLeadsOutOfTheFolderOrChangesIt) {
  Ship("inside", "[{}]");
  // This file really exists one level above the folder, so not finding it can't be put down to its
  // absence.
  Ship("../secret", "secret");
  const std::vector<std::string> names = {"../secret", "./../secret", "/inside",
                                          std::string("inside\0.png", 11)};
  for (const std::string& name : names) {
    EXPECT_THAT(AwaitError(StreamingAssets::GetFile(name)), StartsWith("Cannot find "));
    EXPECT_THAT(AwaitError(StreamingAssets::GetAssetBundle(name)), StartsWith("Cannot find "));
  }
  // Before AllowAuthoring both calls leave the file as it was.
  StreamingAssets::SaveObject("inside", {{"a", 1}});
  StreamingAssets::RemoveFile("inside");
  EXPECT_EQ(Await(StreamingAssets::GetFile("inside")), "[{}]");

  // Only the authoring tool writes, and never outside the folder.
  StreamingAssets::AllowAuthoring();
  StreamingAssets::SaveObject("medias/new.json", {{"a", 1}});
  StreamingAssets::SaveObject("../secret", {{"a", 1}});
  // SaveObject wraps the object in an array, the form from which GetObject takes its first
  // element.
  EXPECT_EQ(Await(StreamingAssets::GetFile("medias/new.json")), "[{\"a\":1}]\n");
  EXPECT_EQ(engine::ReadFile(package.path() / "secret"), "secret");
}

TEST_F(Streaming, ABundleIsUnpacked) {
  Ship("pack", engine::BundleArchive::Pack({{"note.txt", "hello"}}));
  EXPECT_EQ(*Await(StreamingAssets::GetAssetBundle("pack"))->Load<std::string>("note.txt"), "hello");
}

TEST_F(Streaming, BehindAnAddressAnErrorStatusIsAMissingFile) {
  LoopbackServer server;
  // The question mark has to be encoded, or it would start a query; the slash stays as it is.
  server.Answer("/streaming/medias/a%3Fb", {"found"});
  host().assets = server.url();
  EXPECT_EQ(Await(StreamingAssets::GetFile("medias/a?b")), "found");
  EXPECT_EQ(AwaitError(StreamingAssets::GetFile("gone")), "Cannot find " + server.url("/streaming/gone."));
}

}  // namespace
}  // namespace Velkor::Tools::Scenix
