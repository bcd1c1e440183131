#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset_bundle.h"

namespace Velkor::Tools::Extensions {

/// Loads that tell a missing entry from one of another type. Each answers whether the bundle has the name.
class AssetBundleExtensions {
 public:
  /// `asset` is null unless the entry is a `T`.
  template <class T>
  static bool TryGetObject(engine::AssetBundle& bundle, const std::string& name, std::shared_ptr<T>& asset) {
    asset = bundle.Load<T>(name);
    return bundle.Contains(name);
  }

  template <class T>
  static bool TryGetObjectAsync(engine::AssetBundle& bundle, const std::string& name,
                                std::optional<engine::Promise<std::shared_ptr<T>>>& request) {
    request = bundle.Contains(name) ? std::optional(bundle.LoadAsync<T>(name)) : std::nullopt;
    return request.has_value();
  }
};

}  // namespace Velkor::Tools::Extensions
