/*
 * Finds a bundle on disk or downloads it. Names and addresses are hashed into folder and file
 * names, so no character in them can upset a path. A load tries the file first, and only its
 * rejection starts a download, which is then stored under the same path.
 */
#include "engine/assets/bundle_cache.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr double kDownloadSeconds = 300;

/// A file name for any text, the same in every run: its FNV-1a hash.
std::string FileNameFor(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return fmt::format("{:016x}", hash);
}

std::filesystem::path FolderOf(std::string_view name) {
  return CurrentHost().dataFolder() / "bundles" / FileNameFor(name);
}

Promise<std::shared_ptr<AssetBundle>> Download(const std::string& url, const std::filesystem::path& file) {
  return Http::Download(
             {.url = url, .timeoutSeconds = kDownloadSeconds, .mostReplyBytes = BundleArchive::kMostBytes})
      .Then([file](const std::string& archive) {
        // Unpacking comes before writing: a reply that is no bundle throws here and never reaches
        // the disk.
        auto bundle = std::make_shared<AssetBundle>(archive);
        try {
          WriteFile(file, archive);
        } catch (const std::system_error& failure) {
          Log::Warning("A downloaded bundle cannot be kept: {}", failure.what());
        }
        return bundle;
      });
}

}  // namespace

Promise<std::shared_ptr<AssetBundle>> BundleCache::Load(std::string_view name, const std::string& url,
                                                        int version) {
  // Each version has a file of its own, and older ones stay until `ClearAllVersions` removes the
  // folder.
  const auto file = FolderOf(name) / fmt::format("{}_{}.zip", FileNameFor(url), version);
  return AssetBundle::LoadFromFile(file).Catch([url, file](const Error&) { return Download(url, file); });
}

void BundleCache::ClearAllVersions(std::string_view name) {
  std::error_code ignored;
  std::filesystem::remove_all(FolderOf(name), ignored);
}

}  // namespace engine
