#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/bundle_archive.h"
#include "engine/tasks/next_frame.h"
#include "engine/tasks/promise.h"

namespace engine {

/// Assets that come from outside the package. They are data alone, never code or scene objects. Shared
/// through `std::shared_ptr`.
///
/// Any entry loads as `Bytes`; a ".txt" or ".json" also as a `std::string`; a ".png" or ".jpg" also as a
/// `Texture` or a `Sprite`.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  using Bytes = std::vector<std::uint8_t>;

  /// Throws a `BundleError`.
  explicit AssetBundle(std::string_view archive) : _entries(BundleArchive::Unpack(archive)) {}

  /// Settles in the next frame; rejects when the file is missing or is no bundle.
  static Promise<std::shared_ptr<AssetBundle>> LoadFromFile(std::filesystem::path path);

  bool Contains(std::string_view name) const { return _entries.contains(name); }

  /// The same object each time. Null when there is no such entry, or it is not a `T`.
  template <class T>
  std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(Load(typeid(T), name));
  }
  /// Settles in the next frame.
  template <class T>
  Promise<std::shared_ptr<T>> LoadAsync(std::string name) {
    return WhenNextFrame().Then(
        [bundle = shared_from_this(), name] { return bundle->template Load<T>(name); });
  }

  /// Lets go of the entries and of everything loaded from them.
  void Unload();

 private:
  std::shared_ptr<void> Load(std::type_index type, std::string_view name);
  std::shared_ptr<void> Decode(std::type_index type, std::string_view name, const std::string& bytes);

  BundleArchive::Entries _entries;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _loaded;
};

}  // namespace engine
