#pragma once

#include <cstddef>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"

namespace foundation {

namespace detail {
void AdoptSingleton(engine::SceneObject& firstFound, std::size_t countFound);
engine::SceneObject& NewSingletonObject(const std::type_info& type);
}  // namespace detail

/// The base of a behaviour that exists once. An instance at the top of its scene is kept across loads from
/// the first `Instance` on; one further down stays with its parent.
template <class T>
class ScenixSingleton : public engine::Behaviour {
 public:
  /// The active `T` of the loaded scenes, or else a new one on an object of its own.
  static T& Instance() {
    if (T* existing = Existing()) return *existing;
    T& made = detail::NewSingletonObject(typeid(T)).Add<T>();
    engine::PerEngine<Held>().instance = made;
    return made;
  }

  /// The same without making one: null when the scenes have none.
  static T* Existing() {
    engine::Ref<T>& instance = engine::PerEngine<Held>().instance;
    if (instance) return instance.get();
    const auto found = engine::Scenes::FindAll<T>();
    if (found.empty()) return nullptr;
    instance = found.front();
    detail::AdoptSingleton(instance->object(), found.size());
    return instance.get();
  }

 private:
  struct Held {
    engine::Ref<T> instance;
  };
};

}  // namespace foundation
