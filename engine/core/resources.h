#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

/// Assets by path: templates, settings, materials. Each is made on its first load and then shared for as long
/// as the engine runs. A path may hold one asset of each type.
class Resources {
 public:
  template <class T>
  static void Register(std::string path, std::function<std::shared_ptr<T>()> make) {
    Register(typeid(T), std::move(path), std::move(make));
  }

  /// Null when no asset of exactly this type was registered there.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(typeid(T), path));
  }

  /// Registers `make` unless the path is taken, then loads: how content makes a mesh or a picture only once.
  template <class Make>
  static auto Cached(std::string_view path, Make make) {
    using T = typename decltype(make())::element_type;
    if (auto asset = Load<T>(path)) return asset;
    std::shared_ptr<T> asset = make();
    Register<T>(std::string(path), [asset] { return asset; });
    return asset;
  }

 private:
  static void Register(std::type_index type, std::string path, std::function<std::shared_ptr<void>()> make);
  static std::shared_ptr<void> Load(std::type_index type, std::string_view path);
};

}  // namespace engine
