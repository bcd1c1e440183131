#pragma once

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/core/type_name.h"

namespace System {

/// The base of a settings asset: the resource "HullanData/" followed by `T`'s short name, or else a `T` with
/// its defaults.
template <class T>
class ScriptableSingleton {
 public:
  static T& Instance() {
    CreateOrFetchScriptableObject();
    return *engine::PerEngine<Held>().asset;
  }

  static void CreateOrFetchScriptableObject() {
    auto& asset = engine::PerEngine<Held>().asset;
    if (!asset) asset = engine::Resources::Load<T>("HullanData/" + engine::ShortTypeName(typeid(T)));
    if (!asset) asset = std::make_shared<T>();
  }

  /// The package is read-only while the application runs, so there is nowhere to save to.
  static void SaveAssets() {}

 private:
  struct Held {
    std::shared_ptr<T> asset;
  };
};

}  // namespace System
