#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/tasks/promise.h"
#include "foundation/core/environment.h"
#include "foundation/json/json.h"

namespace engine {
class AssetBundle;
}

namespace Velkor::Tools::Scenix {

/// The data files in the package's folder "streaming". A read starts in the next frame, and rejects with
/// "Cannot find <location>." when the file is missing or its name would lead out of the folder. Outside
/// production, a name without a folder is prefixed with the environment's.
class StreamingAssets {
 public:
  using Environment = foundation::OptionalEnvironment;

  static engine::Promise<std::string> GetFile(const std::string& pathInStreamingAsset,
                                              Environment environment = {});
  static engine::Promise<std::vector<std::uint8_t>> GetFileBytes(const std::string& pathInStreamingAsset,
                                                                 Environment environment = {});
  /// Absent when the file holds an object; rejects when it holds no JSON container.
  static engine::Promise<JSONArray> GetArray(const std::string& path, Environment environment = {});
  /// The same, but the file is read and parsed, and `prepare` run on the array, on the `BackgroundWork`
  /// thread. `prepare` must touch nothing but the array.
  static engine::Promise<JSONArray> GetArrayInBackground(const std::string& path, Environment environment,
                                                         std::function<JSONArray(const JSONArray&)> prepare);
  /// The array's first element; absent when there is none.
  static engine::Promise<JSONObject> GetObject(const std::string& path, Environment environment = {});
  /// The name is never prefixed.
  static engine::Promise<std::shared_ptr<engine::AssetBundle>> GetAssetBundle(
      const std::string& pathInStreamingAsset);

  /// False for a name that could lead out of the folder, as one cut from a backend's address might.
  static bool StaysWithinRoot(const std::string& name);

  // For development tools. The package is read-only while the application runs, so these change nothing,
  // but for `SaveObject` in a run of an authoring tool.
  static void SaveArray(const std::string& /*path*/, const JSONArray& /*json*/, Environment = {}) {}
  /// The object, in an array of one.
  static void SaveObject(const std::string& path, const JSONObject& json, Environment environment = {});
  /// For the tool that writes the shipped files, from then on in this run.
  static void AllowAuthoring();
  static void WriteFile(const std::string& /*path*/, std::string_view /*content*/, Environment = {}) {}
  static void WriteFile(const std::string& /*path*/, std::span<const std::uint8_t> /*content*/,
                        Environment = {}) {}
  static void RemoveFile(const std::string& /*path*/, Environment = {}) {}
};

}  // namespace Velkor::Tools::Scenix
