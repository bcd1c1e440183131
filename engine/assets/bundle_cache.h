#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_bundle.h"

namespace engine {

/// Downloaded bundles, kept in the data folder from one run to the next.
class BundleCache {
 public:
  /// The bundle that is kept for this address and version; failing that, a download, which is kept if it
  /// proves to be a bundle. `name` groups what `ClearAllVersions` removes.
  static Promise<std::shared_ptr<AssetBundle>> Load(std::string_view name, const std::string& url,
                                                    int version);
  static void ClearAllVersions(std::string_view name);
};

}  // namespace engine
