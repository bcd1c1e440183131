#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>

#include "engine/core/engine.h"
#include "engine/core/type_name.h"

namespace Varnex::Extend {

class ISingleton {
 public:
  virtual ~ISingleton() = default;

  virtual void OnSingletonInit() = 0;
};

/// Makes the objects that nobody else may make. Such a class hides its constructor and befriends this one.
class SingletonCreator {
 public:
  template <std::derived_from<ISingleton> T>
  static std::unique_ptr<T> CreateSingleton() {
    if (std::is_default_constructible_v<T>) {
      throw std::logic_error("Non-Public Constructor() not found! in " + engine::FullTypeName(typeid(T)));
    }
    std::unique_ptr<T> made(new T);
    static_cast<ISingleton&>(*made).OnSingletonInit();
    return made;
  }
};

/// The publisher framework's plain singleton, made on first use and kept until it is disposed of.
template <class T>
class Singleton : public ISingleton {
 public:
  static T& Instance() {
    Held& held = engine::PerEngine<Held>();
    const std::scoped_lock lock(held.mLock);
    if (!held.mInstance) held.mInstance = SingletonCreator::CreateSingleton<T>();
    return *held.mInstance;
  }

  /// Destroys the instance; the next `Instance` makes another.
  virtual void Dispose() { engine::PerEngine<Held>().mInstance.reset(); }
  void OnSingletonInit() override {}
  [[noreturn]] void init() { throw std::logic_error("The method or operation is not implemented."); }

 protected:
  Singleton() = default;

 private:
  struct Held {
    std::mutex mLock;
    std::unique_ptr<T> mInstance;
  };
};

}  // namespace Varnex::Extend
