#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"

namespace Varnex::Extend {

template <class T>
class SingletonInterface {
 public:
  virtual ~SingletonInterface() = default;

  /// Once, right after the manager was made and given its back-end.
  virtual void init() = 0;
};

/// Where a manager's object is meant to sit in a scene.
struct SoloSingletonPath {
  std::string PathInHierarchy;
};

namespace detail {
/// The object of that name, or a new one; kept across loads either way.
engine::SceneObject& ManagerObject(const std::string& name);
}  // namespace detail

/// A new `Backend`; none when the platform has no such class, which is said with `void`.
template <class V, class Backend>
std::unique_ptr<V> AssemblyCreate() {
  if constexpr (std::is_void_v<Backend>) {
    return nullptr;
  } else {
    return std::make_unique<Backend>();
  }
}

/// The base of a publisher framework's manager `T`, which forwards to a platform back-end of interface `V`.
/// It lives on an object named after it, where the native side's messages find it.
template <class T, class V, class Android = void>
class SoloSingleton : public engine::Behaviour, public SingletonInterface<T> {
 public:
  /// A manager that a scene holds is taken as it is, without a tag, a back-end or `init`.
  static T& Instance() {
    engine::Ref<T>& instance = engine::PerEngine<Held>().mInstance;
    if (instance) return *instance;
    const auto found = engine::Scenes::FindAll<T>();
    if (found.size() > 1) engine::Log::Error("More than 1!");
    if (found.empty()) return Create();
    instance = found.front();
    return *instance;
  }

 protected:
  /// The class's name without "Manager".
  std::string mTag;
  std::unique_ptr<V> mInterface;

 private:
  struct Held {
    engine::Ref<T> mInstance;
  };

  static T& Create() {
    const std::string name = engine::ShortTypeName(typeid(T));
    T& made = detail::ManagerObject(name).Add<T>();
    engine::PerEngine<Held>().mInstance = made;
    SoloSingleton& manager = made;
    manager.mTag = engine::Replaced(name, "Manager", "");
    manager.mInterface = AssemblyCreate<V, Android>();
    manager.init();
    return made;
  }
};

}  // namespace Varnex::Extend
